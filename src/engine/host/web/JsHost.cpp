// The host as a JavaScript object. Every call crosses into JavaScript as JSON: the method's
// name and its arguments go in, the answer (or why there is none) comes back, and the answer's
// JavaScript type must be the one the method returns, as a Java method's signature would
// force on Android.
#include <emscripten.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/host/HostLink.h"
#include "engine/host/WebHost.h"
#include "engine/log/Log.h"

namespace {

// Keeps `host` (the page's, or a new scripted one) in Module.trailbladeHosts and hands it the
// game; returns its index there, or -1 with the reason in *why (malloc'd).
// clang-format off
EM_JS(int, trailblade_js_host_attach, (int scripted, void* link, char** why), {
    var fail = function(text) {
        // One extra byte for the closing NUL. The C++ side frees this buffer in takeText.
        var size = lengthBytesUTF8(text) + 1;
        var p = _malloc(size);
        stringToUTF8(text, p, size);
        // HEAPU32 counts in 32-bit words, so the byte address is divided by four: 4096 becomes
        // index 1024.
        HEAPU32[why >> 2] = p;
        return -1;
    };
    var host;
    if (scripted) {
        var Scripted = globalThis.TrailbladeScriptedHost;
        if (typeof Scripted !== 'function') return fail('no TrailbladeScriptedHost in this page or program');
        host = new Scripted();
    } else {
        host = Module.trailbladeHost;
        if (!host) return fail('the page gives no Module.trailbladeHost');
    }
    var game = {
        sendMessage: function(object, method, arg) {
            // Values are turned into text here, so 5 arrives as "5"; undefined and null both
            // become a null pointer. `link` is a bare address, so the HostLink must outlive any
            // message the host may still send.
            Module.ccall('trailblade_host_message', null, ['number', 'string', 'string', 'string'],
                         [link, String(object), String(method), arg === undefined || arg === null ? null : String(arg)]);
        }
    };
    if (typeof host.attach === 'function') host.attach(game);
    Module.trailbladeHosts = Module.trailbladeHosts || [];
    Module.trailbladeHosts.push(host);
    return Module.trailbladeHosts.length - 1;
});

// Calls host method `name` with the JSON array `args`; the reply is JSON (malloc'd):
// {"value": ...}, {"missing": true} or {"error": "..."}.
EM_JS(char*, trailblade_js_host_invoke, (int handle, const char* name, const char* args), {
    var host = Module.trailbladeHosts[handle];
    var method = UTF8ToString(name);
    var reply;
    if (typeof host[method] !== 'function') {
        // Kept apart from an error so that C++ can say the method does not exist, not that it
        // failed.
        reply = {missing: true};
    } else {
        try {
            // Applied to `host` so that `this` works inside the method; the array's elements
            // become separate arguments.
            var value = host[method].apply(host, JSON.parse(UTF8ToString(args)));
            // JSON.stringify drops keys whose value is undefined, so a method that returns nothing
            // is made to answer null.
            reply = {value: value === undefined ? null : value};
        } catch (e) {
            // JavaScript can throw anything: an Error gives its message, a thrown 'x' gives "x",
            // and the first test keeps null from being dereferenced.
            reply = {error: String(e && e.message !== undefined ? e.message : e)};
        }
    }
    var text;
    try {
        text = JSON.stringify(reply);
    } catch (e) {
        // Cyclic objects and BigInts make stringify throw. The failure is then reported as a
        // normal error reply, so C++ still gets JSON to parse.
        text = JSON.stringify({error: 'an answer that is not plain data: ' + String(e)});
    }
    var size = lengthBytesUTF8(text) + 1;
    var p = _malloc(size);
    stringToUTF8(text, p, size);
    return p;
});

// Tells the host that the game is gone, then empties its slot. The slot is not removed, because
// handles are array indexes and removal would shift those of later hosts.
EM_JS(void, trailblade_js_host_detach, (int handle), {
    var host = Module.trailbladeHosts[handle];
    if (host && typeof host.attach === 'function') host.attach(null);
    Module.trailbladeHosts[handle] = null;
});
// clang-format on

std::string takeText(char* p) {
    std::string text = p ? p : "";
    std::free(p);
    return text;
}

}  // namespace

// Called by name from the game object's sendMessage, hence the C linkage and the keep-alive mark,
// without which the linker could drop it. A null `arg` means no argument; "" is a present, empty
// one.
extern "C" EMSCRIPTEN_KEEPALIVE void trailblade_host_message(eng::HostLink* link, const char* object,
                                                            const char* method, const char* arg) {
    link->sendMessage(object, method, arg ? std::optional<std::string>(arg) : std::nullopt);
}

namespace eng {

namespace {

using Json = nlohmann::json;

const char* kindName(HostResult kind) {
    switch (kind) {
        case HostResult::None: return "nothing";
        case HostResult::Bool: return "a boolean";
        case HostResult::Int: return "an integer";
        case HostResult::String: return "a string";
    }
    return "?";
}

// An empty value becomes JSON null, and the others keep their type, so true reaches JavaScript as
// a boolean and not as 1.
Json toJson(const HostValue& v) {
    struct Visitor {
        Json operator()(std::monostate) const { return nullptr; }
        Json operator()(bool b) const { return b; }
        Json operator()(int i) const { return i; }
        Json operator()(const std::string& s) const { return s; }
    };
    return std::visit(Visitor{}, v);
}

// Holds one slot of Module.trailbladeHosts and empties it on destruction; a copy would empty the
// same slot twice. The test controls are ordinary host methods called by name, so on a host
// without them they throw HostError like any missing method.
class JsHost final : public ScriptableHost {
public:
    JsHost(int handle, std::string what) : handle_(handle), what_(std::move(what)) {}
    ~JsHost() override { trailblade_js_host_detach(handle_); }
    JsHost(const JsHost&) = delete;
    JsHost& operator=(const JsHost&) = delete;

    HostValue call(const std::string& method, const std::vector<HostValue>& args, HostResult result) override {
        Json list = Json::array();
        for (const HostValue& a : args) list.push_back(toJson(a));
        const Json value = invoke(method, list);
        switch (result) {
            // Whatever the method answered is dropped; only a missing method or an error matters
            // here, and invoke has already thrown for those.
            case HostResult::None: return std::monostate{};
            case HostResult::Bool:
                if (value.is_boolean()) return value.get<bool>();
                break;
            case HostResult::Int:
                // 3 passes and 3.5 does not. JavaScript writes 3.0 as 3, so that passes too.
                if (value.is_number_integer()) return value.get<int>();
                break;
            case HostResult::String:
                if (value.is_string()) return value.get<std::string>();
                // Null stands for an empty string, just as the JNI host reads a null String.
                if (value.is_null()) return std::string();
                break;
        }
        throw HostError("host method " + method + " failed: " + what_ + " answered " + value.dump() + ", not " +
                        kindName(result));
    }

    // The braces build a JSON array, so the method gets two arguments.
    void answer(const std::string& method, const std::string& value) override { invoke("answer", {method, value}); }
    void throwOn(const std::string& method) override { invoke("throwOn", {method}); }
    std::vector<HostCall> recordedCalls() const override {
        std::vector<HostCall> calls;
        for (const Json& c : invoke("recordedCalls", Json::array())) {
            // Each recorded call is an array with the name first: ["show","a"] becomes method
            // "show" with the one argument "a". Arguments are expected as strings.
            HostCall call{c.at(0).get<std::string>(), {}};
            for (std::size_t i = 1; i < c.size(); ++i) call.args.push_back(c.at(i).get<std::string>());
            calls.push_back(std::move(call));
        }
        return calls;
    }
    void clearCalls() override { invoke("clearCalls", Json::array()); }
    // Through the JavaScript host, so that the message crosses the same way as the host's own.
    void sendMessage(HostLink&, const std::string& object, const std::string& method,
                     const std::optional<std::string>& arg) override {
        // An absent argument travels as null, which keeps it distinct from "".
        invoke("sendMessage", {object, method, arg ? Json(*arg) : Json(nullptr)});
    }

private:
    // The one way into JavaScript for calls and controls alike. The temporary strings live until
    // the call returns, which is long enough because JavaScript copies them at once. A missing
    // method and a thrown error both become HostError; otherwise the bare value is returned for
    // the caller to check.
    Json invoke(const std::string& method, const Json& args) const {
        const std::string text = takeText(trailblade_js_host_invoke(handle_, method.c_str(), args.dump().c_str()));
        const Json reply = Json::parse(text);
        // Worded as the JNI host words its failures.
        if (reply.contains("missing")) throw HostError("host method " + method + " failed: " + what_ + " has none");
        if (reply.contains("error"))
            throw HostError("host method " + method + " failed: " + reply["error"].get<std::string>());
        return reply["value"];
    }

    // Index into Module.trailbladeHosts.
    int handle_;
    // Names this host in error messages.
    std::string what_;
};

std::unique_ptr<JsHost> attach(bool scripted, HostLink& link, Log& log, const std::string& what) {
    char* why = nullptr;
    const int handle = trailblade_js_host_attach(scripted ? 1 : 0, &link, &why);
    // `why` is filled in only on failure, and takeText frees it; on success there is nothing to
    // release.
    if (handle < 0) {
        log.error("JavaScript host: " + takeText(why));
        return nullptr;
    }
    return std::make_unique<JsHost>(handle, what);
}

}  // namespace

// Returned as a plain HostApi, which keeps the test controls out of the game's view.
std::unique_ptr<HostApi> openPageHost(HostLink& link, Log& log) { return attach(false, link, log, "the page's host"); }

std::unique_ptr<ScriptableHost> startJsScriptedHost(HostLink& link, Log& log) {
    return attach(true, link, log, "the scripted JavaScript host");
}

}  // namespace eng
