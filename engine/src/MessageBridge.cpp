/*
 * Checks that a message is well-formed JSON and hands its text to the receiver registered under
 * its name.
 */
#include <engine/MessageBridge.h>

#include <engine/Log.h>

#include <jansson.h>

namespace engine {

bool MessageBridge::deliver(const std::string& name, const std::string& json) {
    json_error_t error;
    // With flags of 0, jansson accepts just an object or array at the top level; a bare number is
    // rejected.
    json_t* root = json_loadb(json.data(), json.size(), 0, &error);
    if (!root) {
        log("message \"%s\" rejected: malformed JSON at line %d: %s", name.c_str(), error.line, error.text);
        return false;
    }
    // Parsing is purely a check: the receiver gets the original text.
    json_decref(root);
    auto it = receivers_.find(name);
    if (it == receivers_.end()) {
        log("message \"%s\" rejected: no receiver", name.c_str());
        return false;
    }
    // A copy, so a receiver may remove itself while it runs.
    Receiver receiver = it->second;
    receiver(json);
    return true;
}

} // namespace engine
