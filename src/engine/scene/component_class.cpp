/*
 * Holds the descriptions of component classes and uses them to fill and copy fields without
 * knowing the class. Register files a description by type and by name, and the two Find overloads
 * look it up either way. ReadFields and CopyFields then reach a field through its locate function
 * and hand it to the read or copy function of its type.
 */
#include "engine/scene/component_class.h"

#include <map>
#include <typeindex>

#include "engine/faults.h"
#include "engine/scene/data.h"

namespace {

struct Registry {
    std::map<std::type_index, ComponentClass> byType;
    // Points into byType, whose elements keep their addresses as others are added.
    std::map<std::string, const ComponentClass*, std::less<>> byName;
};

Registry& Classes() {
    static Registry registry;
    return registry;
}

}  // namespace

void ComponentClass::ReadFields(const FieldSource& source, void* owner) const {
    const Data& data = source.data;
    if (!data.IsNull() && !data.IsMap()) data.Fail("the fields of " + name + " are a map");
    for (std::size_t i = 0; i < data.keys.size(); ++i) {
        const auto field =
            std::find_if(fields.begin(), fields.end(), [&](const FieldInfo& f) { return f.name == data.keys[i]; });
        if (field == fields.end()) data.values[i].Fail(name + " has no field \"" + data.keys[i] + "\"");
        if (data.values[i].IsNull()) {
            if (field->required) data.values[i].Fail(name + "." + field->name + " must name a node");
            // A null leaves an optional field at the value it had.
            continue;
        }
        field->type->read(source.With(data.values[i]), field->locate(owner));
    }
    for (const FieldInfo& field : fields) {
        // Data::Find gives null when the data is no map, so empty data also fails here if a field
        // is required.
        if (field.required && !data.Find(field.name)) data.Fail(name + "." + field.name + " must be set");
    }
}

void ComponentClass::CopyFields(const void* from, void* to, const NodeCopier& copier) const {
    for (const FieldInfo& field : fields) {
        // `locate` takes a mutable owner; the source field is passed on to copy as const.
        field.type->copy(field.locate(const_cast<void*>(from)), field.locate(to), copier);
    }
}

void ComponentClass::Register(const std::type_info& type, ComponentClass description) {
    Registry& registry = Classes();
    registry.byName.erase(description.name);
    auto [entry, added] = registry.byType.insert_or_assign(std::type_index(type), std::move(description));
    registry.byName[entry->second.name] = &entry->second;
}

const ComponentClass* ComponentClass::Find(std::string_view className) {
    const Registry& registry = Classes();
    const auto found = registry.byName.find(className);
    return found == registry.byName.end() ? nullptr : found->second;
}

const ComponentClass* ComponentClass::Find(const std::type_info& type) {
    const Registry& registry = Classes();
    const auto found = registry.byType.find(std::type_index(type));
    return found == registry.byType.end() ? nullptr : &found->second;
}
