/*
 * Turns the reflected type registry and the scene table into one JSON document and prints it.
 * typeRegistryDocument registers the game's classes before it walks the registry, passes their
 * fields and operations through the two helpers, and adds the scenes last. Flags such as "static"
 * or "readOnly" are written only when they hold, so a reader must take a missing key as false or
 * absent.
 */
#include "TypeDump.h"

#include "GameRegistration.h"
#include "engine/reflect/Reflect.h"
#include "shared/SceneNames.h"

namespace {

eng::Value fieldDocument(const eng::FieldInfo& f) {
    eng::Value d = {{"kind", eng::toString(f.kind)}};
    if (f.kind == eng::FieldKind::List) d["element"] = eng::toString(f.elementKind);
    if (f.isStatic) d["static"] = true;
    if (!f.set) d["readOnly"] = true;
    if (f.limits) d["limits"] = {f.limits->first, f.limits->second};
    return d;
}

eng::Value operationDocument(const eng::OperationInfo& o) {
    eng::Value args = eng::Value::array();
    for (eng::FieldKind k : o.args) args.push_back(eng::toString(k));
    eng::Value d = {{"args", args}, {"result", eng::toString(o.result)}};
    if (o.isStatic) d["static"] = true;
    return d;
}

}  // namespace

eng::Value typeRegistryDocument() {
    registerGameClasses();
    eng::Value classes = eng::Value::object();
    for (const auto& type : eng::types().all()) {
        eng::Value fields = eng::Value::object(), operations = eng::Value::object();
        for (const eng::FieldInfo& f : type->fields) fields[f.name] = fieldDocument(f);
        for (const eng::OperationInfo& o : type->operations) operations[o.name] = operationDocument(o);
        const std::string& q = type->qualified;
        // The 2 is the separator between namespace and name: "a::Foo" with the name "Foo" keeps 6
        // - 3 - 2 = 1 character, "a". A class without a namespace has equal lengths and must skip
        // the subtraction, which would wrap round below zero.
        const std::string ns = q.size() > type->name.size() ? q.substr(0, q.size() - type->name.size() - 2) : "";
        classes[type->name] = {{"namespace", ns}, {"fields", fields}, {"operations", operations}};
        if (type->buildInPlace) classes[type->name]["buildsInPlace"] = true;
    }
    // Set after the loop, so this entry would replace a registered class of the same name.
    classes["GameObject"] = {{"namespace", ""},
                             {"fields", eng::Value::object()},
                             {"operations", {{"SetActive", {{"args", {"bool"}}, {"result", "none"}}}}}};
    eng::Value scenes = eng::Value::object();
    for (const SceneNames::Entry& e : SceneNames::all) {
        scenes[e.name] = {{"madeBy", e.madeBy == SceneNames::MadeBy::File ? "file" : "code"}};
        if (e.over) scenes[e.name]["over"] = e.over;
    }
    return {{"classes", classes}, {"scenes", scenes}};
}

int runTypeDump(std::ostream& out) {
    out << typeRegistryDocument().dump(1) << "\n";
    return out.good() ? 0 : 2;
}
