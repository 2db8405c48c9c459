/*
 * Plays a parsed script against a session, one command after another, and counts what passed and
 * failed. A script file is read and parsed in full before its session is made. For each command
 * the runner launches the game if the command needs it, then finds the handler by name and calls
 * it. Handlers drive the session, or compare its state and recordings with what the script
 * expects; results go through one reporting method that prints failures and lets the run go on.
 */
#include "ScriptRunner.h"

#include "ClockSetting.h"
#include "CommandTable.h"
#include "Dumps.h"
#include "EditingKeys.h"
#include "Expectations.h"

#include <engine/Director.h>
#include <engine/EditBox.h>
#include <engine/FileSystem.h>
#include <engine/Scene.h>
#include <engine/Store.h>

#include <cmath>
#include <functional>
#include <map>
#include <ostream>

namespace runner {
namespace {

// No bounds check: i must be an argument the command is sure to have. Optional ones go through
// integer or arg.
float num(const Command& c, std::size_t i) { return std::strtof(c.args[i].c_str(), nullptr); }
// The fallback serves optional arguments: "down 10 20" has no third one, so it uses touch 0, the
// same touch as tap and drag.
int integer(const Command& c, std::size_t i, int fallback = 0) {
    return i < c.args.size() ? int(std::strtol(c.args[i].c_str(), nullptr, 10)) : fallback;
}
// The empty string is static so that a reference to it can be returned when the argument is
// absent.
const std::string& arg(const Command& c, std::size_t i) {
    static const std::string none;
    return i < c.args.size() ? c.args[i] : none;
}
engine::Vec2 point(const Command& c, std::size_t i) { return {num(c, i), num(c, i + 1)}; }
const engine::Scene* scene() { return engine::Director::get().runningScene(); }
// Where typed text goes: the edit box of the running scene that is editing.
engine::EditBox* typingBox() {
    auto* running = engine::Director::get().runningScene();
    return running ? editingBox(*running) : nullptr;
}

// A type other than int, bool or float is stored as a string. For a bool, "true" and "1" mean true
// and any other text means false.
void storeSet(engine::Store& store, const std::string& key, const std::string& type, const std::string& value) {
    if (type == "int") store.setInt(key, std::stoi(value));
    else if (type == "bool") store.setBool(key, value == "true" || value == "1");
    else if (type == "float") store.setFloat(key, std::stof(value));
    else store.setString(key, value);
    store.flush();
}

} // namespace

// The script must come from parseScript: the spec is used without a null check, which holds
// because unknown names are parse errors. The counts start again at 0 on each call.
Summary ScriptRunner::run(const Script& script) {
    summary_ = {};
    for (const Command& c : script.commands) {
        // A command that does not need the game leaves it unlaunched, so a script can set things
        // up before the launch.
        if (findCommand(c.name)->needsGame && !session_.isLaunched()) session_.launch();
        execute(c);
    }
    return summary_;
}

// Runs whole frames of dt_, then a shorter one for what is left: 1.2 s at a step of 0.5 gives 0.5,
// 0.5 and 0.2. Zero or less runs no frame.
void ScriptRunner::advance(double seconds) {
    double left = seconds;
    while (left > 1e-9) {
        // The slack of 1e-6 absorbs rounding. At 1/60, after 59 frames of a 1 s wait the rest is a
        // hair under dt_; it still counts as a full frame, so the wait takes 60 frames and no
        // sliver follows.
        float step = left < dt_ - 1e-6 ? float(left) : dt_;
        session_.frame(step);
        left -= step;
    }
}

void ScriptRunner::report(const Command& c, bool ok, const std::string& expected, const std::string& found) {
    if (ok) {
        ++summary_.passed;
        return;
    }
    ++summary_.failed;
    out_ << "FAILED line " << c.line << ": " << c.text << "\n  expected: " << expected << "\n  found:    " << found << "\n";
}

// The table is built at the first command and then kept. at() throws for a name without a handler,
// so a command added to the command table needs an entry below as well.
void ScriptRunner::execute(const Command& c) {
    if (handlers_.empty()) handlers_ = buildHandlers();
    handlers_.at(c.name)(c);
}

// The handlers capture this, so they are valid only while this runner lives.
std::map<std::string, ScriptRunner::Handler> ScriptRunner::buildHandlers() {
    auto check = [this](const Command& cmd, const Outcome& o) { report(cmd, o.ok, o.expected, o.found); };
    // A dt command sets the step for all later commands that run frames. A tap runs one frame
    // between down and up, so the game gets a frame with the touch held.
    return {
        {"dt", [this, check](const Command& cmd) { dt_ = num(cmd, 0); }},
        {"wait", [this, check](const Command& cmd) { advance(num(cmd, 0)); }},
        {"frames", [this, check](const Command& cmd) { for (int i = 0; i < integer(cmd, 0); ++i) session_.frame(dt_); }},
        {"tap", [this, check](const Command& cmd) { session_.touchDown(0, point(cmd, 0)); session_.frame(dt_); session_.touchUp(0, point(cmd, 0)); }},
        {"down", [this, check](const Command& cmd) { session_.touchDown(integer(cmd, 2), point(cmd, 0)); }},
        {"move", [this, check](const Command& cmd) { session_.touchMove(integer(cmd, 2), point(cmd, 0)); }},
        {"up", [this, check](const Command& cmd) { session_.touchUp(integer(cmd, 2), point(cmd, 0)); }},
        {"drag", [this, check](const Command& cmd) {
             engine::Vec2 from = point(cmd, 0), to = point(cmd, 2);
             // The duration becomes a number of frames: 0.5 s at 1/60 gives 30. At least one step
             // is kept, so a drag of 0 s still moves and the division by steps below is never by
             // zero.
             int steps = std::max(1, int(std::lround(num(cmd, 4) / dt_)));
             session_.touchDown(0, from);
             for (int i = 1; i <= steps; ++i) {
                 session_.frame(dt_);
                 // Each position is worked out from the start, not from the last move. From x 100
                 // to 200 in 4 steps the moves go to 125, 150, 175 and 200.
                 session_.touchMove(0, from + (to - from) * (float(i) / float(steps)));
             }
             // One more frame lets the game run with the touch at its end point before it lifts.
             session_.frame(dt_);
             session_.touchUp(0, to);
         }},
        {"type", [this, check](const Command& cmd) {
             // Typing that finds a box adds nothing to the counts; without one it is reported as a
             // failure.
             if (auto* box = typingBox()) box->insertText(cmd.args[0]);
             else report(cmd, false, "an edit box editing", "none");
         }},
        {"type-return", [this, check](const Command& cmd) {
             if (auto* box = typingBox()) box->pressReturn();
             else report(cmd, false, "an edit box editing", "none");
         }},
        {"back", [this, check](const Command&) { session_.backKey(); }},
        {"tilt", [this, check](const Command& cmd) { session_.tilt(num(cmd, 0), num(cmd, 1), num(cmd, 2)); }},
        {"background", [this, check](const Command&) { session_.background(); }},
        {"foreground", [this, check](const Command&) { session_.foreground(); }},
        {"clock", [this, check](const Command& cmd) {
             // The text must be one that parseClockSetting accepts. "+90" moves the clock on by 90
             // seconds; a date and time sets it outright.
             auto t = *parseClockSetting(cmd.args[0]);
             if (t.relative) session_.advanceWallClock(t.seconds);
             else session_.setLocalTime(t.year, t.month, t.day, t.hour, t.minute, t.second);
         }},
        {"lang", [this, check](const Command& cmd) { session_.setLanguage(cmd.args[0]); }},
        {"seed", [this, check](const Command& cmd) { session_.setSeed(std::uint64_t(std::strtoll(cmd.args[0].c_str(), nullptr, 10))); }},
        {"store-set", [this, check](const Command& cmd) { storeSet(engine::Director::get().store(), cmd.args[0], cmd.args[1], arg(cmd, 2)); }},
        {"launch", [this, check](const Command&) { session_.launch(); }},
        {"restart", [this, check](const Command&) { session_.restart(); }},
        {"expect-store", [this, check](const Command& cmd) { check(cmd, expectStore(engine::Director::get().store(), cmd.args[0], arg(cmd, 1))); }},
        {"expect-scene", [this, check](const Command& cmd) { check(cmd, expectScene(scene(), cmd.args[0])); }},
        {"expect-text", [this, check](const Command& cmd) { check(cmd, expectText(scene(), cmd.args[0], true)); }},
        {"expect-no-text", [this, check](const Command& cmd) { check(cmd, expectText(scene(), cmd.args[0], false)); }},
        {"expect-texture", [this, check](const Command& cmd) { check(cmd, expectTexture(scene(), cmd.args[0])); }},
        {"expect-no-texture", [this, check](const Command& cmd) { check(cmd, expectTexture(scene(), cmd.args[0], false)); }},
        {"expect-log", [this, check](const Command& cmd) { check(cmd, expectLog(session_.recordings(), cmd.args[0])); }},
        {"expect-sound", [this, check](const Command& cmd) { check(cmd, expectSound(session_.recordings(), cmd.args[0])); }},
        {"expect-host", [this, check](const Command& cmd) { check(cmd, expectHostCount(session_.recordings(), cmd.args[0], 1, false)); }},
        {"expect-host-count", [this, check](const Command& cmd) { check(cmd, expectHostCount(session_.recordings(), cmd.args[0], integer(cmd, 1), true)); }},
        {"expect-host-arg", [this, check](const Command& cmd) { check(cmd, expectHostArg(session_.recordings(), cmd.args[0], cmd.args[1])); }},
        {"expect-url", [this, check](const Command& cmd) { check(cmd, expectUrl(session_.application(), cmd.args[0])); }},
        {"expect-png", [this, check](const Command& cmd) {
             engine::Director::get().files().finishWrites();   // a photo is written off the frame
             // The name is joined without a separator because installPlatformServices sets the
             // writable path with its closing slash.
             check(cmd, expectPng(engine::Director::get().files().writablePath() + cmd.args[0], integer(cmd, 1), integer(cmd, 2)));
         }},
        {"dump-tree", [this, check](const Command& cmd) {
             // The scene is tested first, so without one no file is opened. The path is used as
             // given, not placed under the writable folder.
             bool ok = scene() && writeFile(cmd.args[0], treeJson(*scene()));
             report(cmd, ok, "the scene tree written", scene() ? "cannot write the file" : "no running scene");
         }},
        {"dump-store", [this, check](const Command& cmd) {
             report(cmd, writeFile(cmd.args[0], storeJson(engine::Director::get().store())), "the store written", "cannot write the file");
         }},
        {"screenshot", [this, check](const Command& cmd) {
             // save returns a reason only on failure, so no value means the picture was written
             // and the check passes.
             auto problem = screenshots_.save(cmd.args[0]);
             report(cmd, !problem, "a PNG of the canvas written", problem.value_or(""));
         }},
    };
}

int runScriptFile(const std::string& path, const SessionConfig& config, std::ostream& out) {
    std::string why;
    auto text = readScriptText(path, &why);
    if (!text) {
        out << path << ":0: cannot read the script (" << why << ")\n";
        return 2;
    }
    ParseResult parsed = parseScript(*text);
    if (parsed.error) {
        out << path << ":" << parsed.error->line << ": " << parsed.error->message << "\n";
        return 2;
    }
    // Made only once the script has parsed, so an unreadable script ends with 2 and no session. It
    // is declared before the runner, which keeps a reference to it and is destroyed first.
    Session session(config);
    ScriptRunner runner(session, out);
    Summary summary = runner.run(parsed.script);
    out << summary.passed << " passed, " << summary.failed << " failed" << std::endl;
    return summary.failed ? 1 : 0;
}

} // namespace runner
