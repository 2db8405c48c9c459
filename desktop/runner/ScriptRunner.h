#pragma once
// Runs a parsed flow script against a session: time, input, lifecycle, expectations and dumps.
// A failed expectation is reported with its line and the run goes on.
#include "Screenshot.h"
#include "Script.h"
#include "Session.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <string>

namespace runner {

struct Summary {
    int passed = 0;
    int failed = 0;
};

class ScriptRunner {
public:
    ScriptRunner(Session& session, std::ostream& out) : session_(session), out_(out) {}
    Summary run(const Script& script);
    float frameStep() const { return dt_; }

private:
    using Handler = std::function<void(const Command&)>;
    std::map<std::string, Handler> buildHandlers();
    void execute(const Command& c);
    void advance(double seconds);
    void report(const Command& c, bool ok, const std::string& expected, const std::string& found);

    Session& session_;
    std::ostream& out_;
    std::map<std::string, Handler> handlers_;
    Summary summary_;
    Screenshots screenshots_;
    float dt_ = 1.0f / 60.0f;
};

// Reads, parses and runs a script file ("-" for standard input); prints the summary line.
// Returns the process exit code: 0 all passed, 1 some failed, 2 the script could not be read.
int runScriptFile(const std::string& path, const SessionConfig& config, std::ostream& out);

} // namespace runner
