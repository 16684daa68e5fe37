/*
 * Turns a batch of JSON texts into flat TemplateData trees and, if asked, registers them. Each
 * file first becomes a draft tree: nodes are read with their field values queued, and the values
 * are decoded once every object exists. Placing or extending a template copies its draft, which is
 * read on demand, so files may come in any order. Drafts are then flattened into index form and
 * fields that hold templates are checked. A bad file takes down only itself and those that depend
 * on it, and the drafts of loaded files stay cached for later batches.
 */
#include "Engine/Resources/TemplateLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Transform.h"
#include "Engine/Resources/Template.h"
#include "Engine/Resources/TemplateData.h"
#include "Engine/Resources/TemplateJson.h"
#include "Engine/Resources/TemplateType.h"

namespace Engine {
namespace {

using nlohmann::json;

// The tree while files are read. Node ids are unique across every draft, so that references survive copying a
// placed or extended template into another (the copy gets new ids, and its references are mapped to them).
struct DraftComponent {
    const TemplateType* type = nullptr;
    // Holds just the fields that some text has set, each at most once (setValue sees to that) and
    // in no fixed order; flatten sorts them.
    std::vector<std::pair<int, TemplateValue>> settings;  // field index -> value
};

struct DraftNode {
    int id = 0;
    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    std::vector<DraftComponent> components;
    std::vector<DraftNode> children;
};

// Gaps in the numbering are normal: a placed copy draws an id for its root and then gives it up
// for the one the node already had.
int g_nextId = 1;

// Drafts by resource path, filled by loadBatch with the files that passed its checks. They are
// const and shared; placing one copies it, so a cached draft does not change.
std::map<std::string, std::shared_ptr<const DraftNode>>& draftCache() {
    static std::map<std::string, std::shared_ptr<const DraftNode>> c;
    return c;
}

std::string lastElement(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// An id missing from the map is left alone, which lets the same walk serve a full renumbering and
// the change of a single root id. References nested in items follow too.
void remapValue(TemplateValue& v, const std::unordered_map<int, int>& ids) {
    if (v.kind == TemplateValue::Kind::eRef) {
        auto it = ids.find(v.node);
        if (it != ids.end()) v.node = it->second;
    }
    for (auto& item : v.items) remapValue(item, ids);
}

void renumber(DraftNode& n, std::unordered_map<int, int>& ids) {
    int fresh = g_nextId++;
    ids[n.id] = fresh;
    n.id = fresh;
    for (auto& c : n.children) renumber(c, ids);
}

void remapTree(DraftNode& n, const std::unordered_map<int, int>& ids) {
    for (auto& c : n.components)
        for (auto& [f, v] : c.settings) remapValue(v, ids);
    for (auto& c : n.children) remapTree(c, ids);
}

// Takes two walks because a node may refer to one later in the tree: the id map must be complete
// before any reference is rewritten. Without new ids, a template placed twice in one file would
// have the references and queued values of both copies land on the first.
DraftNode copyWithNewIds(const DraftNode& source) {
    DraftNode copy = source;
    std::unordered_map<int, int> ids;
    renumber(copy, ids);
    remapTree(copy, ids);
    return copy;
}

// The pointer stays good only until a children vector on the way to the node grows.
DraftNode* findById(DraftNode& n, int id) {
    if (n.id == id) return &n;
    for (auto& c : n.children)
        if (DraftNode* f = findById(c, id)) return f;
    return nullptr;
}

// Walks down by child name: "Panel/Title" takes the child Panel, then its child Title. An empty
// path is `from` itself, the first of several children with one name wins, and a missing step
// gives nullptr.
DraftNode* findByPath(DraftNode& from, const std::string& path) {
    DraftNode* at = &from;
    size_t start = 0;
    while (at && start < path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        DraftNode* next = nullptr;
        for (auto& c : at->children)
            if (c.name == part) {
                next = &c;
                break;
            }
        at = next;
        start = slash == std::string::npos ? path.size() : slash + 1;
    }
    return at;
}

// The first component of the named type on the node (or, failing that, the first that is one).
int findComponent(const DraftNode& n, const TemplateType* type) {
    // Exact matches are sought through the whole list first, so a derived component listed earlier
    // cannot take a reference meant for the exact type.
    for (size_t i = 0; i < n.components.size(); ++i)
        if (n.components[i].type == type) return static_cast<int>(i);
    for (size_t i = 0; i < n.components.size(); ++i)
        if (n.components[i].type->isA(type->type())) return static_cast<int>(i);
    return -1;
}

// The last write wins. Values from a base arrive with its copy, and the file's own values, decoded
// later, replace them here field by field.
void setValue(DraftComponent& c, int field, TemplateValue value) {
    for (auto& [f, v] : c.settings)
        if (f == field) {
            v = std::move(value);
            return;
        }
    c.settings.emplace_back(field, std::move(value));
}

// Thrown to give up on one file; Batch::load catches it and puts the message in the report. It is
// not a std::exception, so it needs a handler of its own there.
struct LoadFailure {
    std::string message;
};

// Once load has returned, a file still in eLoading is one that is being read further up the call
// stack. That is how draftOf notices a template that contains itself.
struct FileEntry {
    enum class State { eWaiting, eLoading, eDone, eFailed };
    std::string text;
    std::string file;
    State state = State::eWaiting;
    std::shared_ptr<const DraftNode> draft;
};

class Batch;

// One file being read: its tree, and the field values waiting for the tree to be complete.
class FileReader : public TemplateDecoder {
public:
    FileReader(Batch& batch, const std::string& path, const std::string& file) : m_batch(batch), m_path(path), m_file(file) {}

    DraftNode read(const json& doc);

    // "Panel#Button" gives Panel's node id and the index of its Button, "Panel" gives the id with
    // component -1, and "#Button" looks on the root. Paths run from the file's root, not from the
    // object holding the field, and use the names objects have once the whole file is read.
    bool resolveRef(const std::string& text, TemplateValue& out, const TemplateType*& type, std::string& error) override {
        const auto hash = text.find('#');
        const std::string objectPath = text.substr(0, hash);
        DraftNode* n = findByPath(*m_root, objectPath);
        if (!n) {
            error = "reference \"" + text + "\": no object '" + objectPath + "' in the template";
            return false;
        }
        out.kind = TemplateValue::Kind::eRef;
        out.node = n->id;
        out.component = -1;
        type = nullptr;
        if (hash == std::string::npos) return true;
        const std::string typeName = text.substr(hash + 1);
        const TemplateType* wanted = TemplateType::find(typeName);
        if (!wanted) {
            error = "reference \"" + text + "\": unknown component type '" + typeName + "'";
            return false;
        }
        int index = findComponent(*n, wanted);
        if (index < 0) {
            error = "reference \"" + text + "\": '" + (objectPath.empty() ? std::string("the root") : objectPath) +
                    "' has no " + typeName;
            return false;
        }
        out.component = index;
        // This is the type of the component found, which may be derived from the one named in the
        // text.
        type = n->components[static_cast<size_t>(index)].type;
        return true;
    }

private:
    // Names its target by node id and component index instead of a pointer: nodes move when a
    // children vector grows or a finished child is moved into its parent, while components are
    // only appended, so their indices hold. `member` is the place in the file, for messages.
    struct Pending {
        int node = 0;
        int component = 0;
        int field = 0;
        json value;
        std::string member;
    };

    [[noreturn]] void fail(const std::string& member, const std::string& what) {
        throw LoadFailure{m_file + ": " + member + ": " + what};
    }

    // Applies the layers of a node in order: the copied base, its own attributes, components,
    // children and last the overrides. `isNew` is false when the text adds to a node that already
    // exists.
    void readNode(DraftNode& n, const json& j, const std::string& member, bool isNew);
    // `merged` marks the components the node had from its base that this node's text already added to: a
    // component of a type the base has adds to the base's (the first not yet taken), any other is new.
    void readComponent(DraftNode& n, const std::string& typeName, const json& fields, const std::string& member,
                       std::vector<bool>& merged);
    void readOverrides(DraftNode& n, const json& set, const std::string& member);
    const TemplateField* fieldOf(const DraftComponent& c, const std::string& name, int& index, const std::string& member);

    Batch& m_batch;
    std::string m_path;
    std::string m_file;
    // Points at the local tree in read(), so resolveRef works only while that call runs.
    DraftNode* m_root = nullptr;
    std::vector<Pending> m_pending;
};

class Batch {
public:
    Batch(TemplateLoadReport& report) : m_report(report) {}

    // Every file has to be added before the first load, or draftOf would take one that is still to
    // come for missing, or use an older cached draft of it.
    void add(const std::string& path, std::string text, std::string file) {
        FileEntry e;
        e.text = std::move(text);
        e.file = std::move(file);
        m_files[path] = std::move(e);
    }

    // The parsed tree of a template this batch or an earlier one read; throws when it cannot be had.
    std::shared_ptr<const DraftNode> draftOf(const std::string& path, const std::string& file, const std::string& member) {
        // A file of this batch goes before a cached draft of the same path, so a changed base
        // reaches the files loaded along with it.
        auto it = m_files.find(path);
        if (it == m_files.end()) {
            auto cached = draftCache().find(path);
            if (cached != draftCache().end()) return cached->second;
            std::string why = Templates::hasTemplate(path) ? "' is built in code and cannot be placed or extended"
                                                           : "' does not exist";
            throw LoadFailure{file + ": " + member + ": template '" + path + why};
        }
        load(path, it->second);
        if (it->second.state == FileEntry::State::eFailed)
            throw LoadFailure{file + ": " + member + ": template '" + path + "' did not load"};
        // If A places B and B places A, loading A starts B, whose request for A finds it still
        // loading. B fails with this message, and A then fails because B did not load.
        if (it->second.state == FileEntry::State::eLoading)
            throw LoadFailure{file + ": " + member + ": template '" + path + "' places or extends itself"};
        return it->second.draft;
    }

    void loadAll() {
        for (auto& [path, e] : m_files) load(path, e);
    }

    std::map<std::string, FileEntry>& files() { return m_files; }

private:
    // Does nothing for a file already read, failed or in progress, so loadAll can pass over those
    // that draftOf pulled in earlier. Failures are recorded instead of passed on, which lets the
    // other files continue.
    void load(const std::string& path, FileEntry& e) {
        if (e.state != FileEntry::State::eWaiting) return;
        e.state = FileEntry::State::eLoading;
        try {
            json doc = json::parse(e.text);
            FileReader reader(*this, path, e.file);
            e.draft = std::make_shared<const DraftNode>(reader.read(doc));
            e.state = FileEntry::State::eDone;
        } catch (const json::parse_error& ex) {
            fail(path, e, e.file + ": not JSON: " + ex.what());
        } catch (const LoadFailure& f) {
            fail(path, e, f.message);
        } catch (const std::exception& ex) {
            fail(path, e, e.file + ": " + ex.what());
        }
    }

    void fail(const std::string& path, FileEntry& e, std::string message) {
        e.state = FileEntry::State::eFailed;
        m_report.errors.push_back({path, std::move(message)});
    }

    TemplateLoadReport& m_report;
    std::map<std::string, FileEntry> m_files;
};

DraftNode FileReader::read(const json& doc) {
    if (!doc.is_object()) fail("(file)", "a template file is a JSON object with \"root\"");
    // An unknown key fails the file instead of being skipped, so a misspelt one is reported.
    for (auto& [key, v] : doc.items())
        if (key != "root" && key != "extends" && key != "comment") fail(key, "unknown key (root, extends, comment)");
    if (!doc.contains("root") || !doc["root"].is_object()) fail("root", "missing, or not an object");
    json root = doc["root"];
    if (doc.contains("extends")) {
        if (root.contains("template")) fail("root.template", "a file either extends a base or places one at its root");
        // Extending is treated as placing the base at the root; from here on both go the same way
        // through readNode. The root was copied out of the document so that it can be changed
        // here.
        root["template"] = doc["extends"];
    }
    DraftNode top;
    top.id = g_nextId++;
    // For "UI/Shop" the root is called "Shop" unless the file names it. instantiate gives every
    // live copy the path's last element in any case.
    top.name = lastElement(m_path);
    m_root = &top;
    readNode(top, root, "root", true);
    // The tree is complete: field values may now name any object in it.
    for (Pending& p : m_pending) {
        DraftNode* n = findById(top, p.node);
        if (!n) fail(p.member, "internal: lost node");
        DraftComponent& c = n->components[static_cast<size_t>(p.component)];
        const TemplateField* field = c.type->fields()[static_cast<size_t>(p.field)];
        TemplateValue value;
        std::string error;
        // The reader passes itself along so that a field can turn reference texts into node ids
        // through resolveRef. The first value that does not decode ends the file.
        if (!field->decode(TemplateJson{p.value}, value, *this, error)) fail(p.member, error);
        setValue(c, p.field, std::move(value));
    }
    return top;
}

void FileReader::readNode(DraftNode& n, const json& j, const std::string& member, bool isNew) {
    if (!j.is_object()) fail(member, "a node is an object");
    if (j.contains("template")) {
        const json& t = j["template"];
        if (!t.is_string() || t.get<std::string>().empty()) fail(member + ".template", "expected a template path");
        const std::string placed = t.get<std::string>();
        auto base = m_batch.draftOf(placed, m_file, member + ".template");
        int keepId = n.id;
        // A placed child is called after its template ("UI/Button" gives "Button") until a "name"
        // key below renames it; a file's root keeps the name it got from its own path.
        std::string keepName = isNew && member != "root" ? lastElement(placed) : n.name;
        n = copyWithNewIds(*base);
        // The copy's root takes the node's place (and id: references into it were not made yet).
        std::unordered_map<int, int> ids{{n.id, keepId}};
        // The map above needs the id the copy drew for its root, so it must be built before this
        // line overwrites it. The walk that follows redirects the copy's references to its own
        // root.
        n.id = keepId;
        remapTree(n, ids);
        n.name = keepName;
    }
    // Sized after the base was copied in, so it covers exactly the components the node came with.
    // On a node without any, listed components are new, apart from a repeated placement.
    std::vector<bool> merged(n.components.size(), false);
    for (auto& [key, v] : j.items()) {
        const std::string at = member + "." + key;
        // These keys are skipped here because the rest of the method deals with them in a fixed
        // order, whatever order the document's keys come in.
        if (key == "template" || key == "components" || key == "children" || key == "set" || key == "comment") continue;
        if (key == "name") {
            if (!v.is_string() || v.get<std::string>().empty()) fail(at, "expected a name");
            n.name = v.get<std::string>();
        } else if (key == "tag") {
            if (!v.is_string()) fail(at, "expected a text");
            n.tag = v.get<std::string>();
        } else if (key == "layer") {
            if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 31) fail(at, "expected a layer 0..31");
            n.layer = v.get<int>();
        } else if (key == "active") {
            if (!v.is_boolean()) fail(at, "expected true or false");
            n.active = v.get<bool>();
        } else if (key == "rect") {
            readComponent(n, "RectTransform", v, at, merged);
        } else if (key == "transform") {
            readComponent(n, "Transform", v, at, merged);
        } else {
            fail(at, "unknown key (name, tag, layer, active, rect, transform, components, children, template, set)");
        }
    }
    const std::string& label = member;
    if (j.contains("components")) {
        const json& list = j["components"];
        if (!list.is_array()) fail(label + ".components", "expected a list");
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string at = label + ".components[" + std::to_string(i) + "]";
            const json& c = list[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) fail(at, "expected {\"type\": ..., fields}");
            readComponent(n, c["type"].get<std::string>(), c, at, merged);
        }
    }
    if (j.contains("children")) {
        const json& list = j["children"];
        if (!list.is_array()) fail(label + ".children", "expected a list");
        for (size_t i = 0; i < list.size(); ++i) {
            const json& c = list[i];
            std::string childName = c.is_object() && c.contains("name") && c["name"].is_string() ? c["name"].get<std::string>() : "";
            const std::string at = label + "/" + (childName.empty() ? "children[" + std::to_string(i) + "]" : childName);
            // A child named like one the base already has adds to it; any other child is new.
            DraftNode* existing = nullptr;
            // A child that places a template is new even when its name is already taken.
            if (!childName.empty() && !(c.is_object() && c.contains("template")))
                for (auto& have : n.children)
                    if (have.name == childName) existing = &have;
            if (existing) {
                readNode(*existing, c, at, false);
            } else {
                DraftNode child;
                child.id = g_nextId++;
                child.name = childName;
                readNode(child, c, at, true);
                // Checked only now, because a child without a "name" may have got one from the
                // template it places.
                if (child.name.empty()) fail(at, "a node needs a name");
                n.children.push_back(std::move(child));
            }
        }
    }
    // Comes last so that overrides can reach every child and component the node has by now. Their
    // values are also queued behind the component fields, so they win when both set the same
    // field.
    if (j.contains("set")) readOverrides(n, j["set"], label + ".set");
}

const TemplateField* FileReader::fieldOf(const DraftComponent& c, const std::string& name, int& index,
                                         const std::string& member) {
    index = c.type->fieldIndex(name);
    if (index < 0) fail(member, c.type->name() + " has no template field '" + name + "'");
    return c.type->fields()[static_cast<size_t>(index)];
}

// Picks or creates the component that the fields go to, then queues them for decoding. If the base
// has two components of one type, the first two entries of that type add to them in order and a
// third is appended as new.
void FileReader::readComponent(DraftNode& n, const std::string& typeName, const json& fields, const std::string& member,
                               std::vector<bool>& merged) {
    if (!fields.is_object()) fail(member, "expected an object of fields");
    const TemplateType* type = TemplateType::find(typeName);
    if (!type) fail(member + ".type", "unknown component type '" + typeName + "'");
    // TemplateData::build calls the creator of every entry, so a type without one must not get
    // into the tree.
    if (!type->creator()) fail(member + ".type", "'" + typeName + "' only lends its fields to other types");
    // An object has one placement, whoever wrote it.
    const bool placement = typeName == "Transform" || typeName == "RectTransform";
    int index = -1;
    // A placement matches even if it was already added to, so a "rect" key and a RectTransform
    // entry under "components" end up in the same component.
    for (size_t i = 0; i < n.components.size() && index < 0; ++i)
        if (n.components[i].type == type && (placement || (i < merged.size() && !merged[i]))) index = static_cast<int>(i);
    if (index >= 0 && static_cast<size_t>(index) < merged.size()) merged[static_cast<size_t>(index)] = true;
    if (index < 0) {
        n.components.push_back({type, {}});
        index = static_cast<int>(n.components.size()) - 1;
    }
    const std::string at = member + "(" + typeName + ")";
    for (auto& [key, v] : fields.items()) {
        if (key == "type" || key == "comment") continue;
        int f = -1;
        // Called for the index it leaves in `f` and for its check: an unknown field name throws
        // before anything is queued.
        fieldOf(n.components[static_cast<size_t>(index)], key, f, at + "." + key);
        m_pending.push_back({n.id, index, f, v, at + "." + key});
    }
}

void FileReader::readOverrides(DraftNode& n, const json& set, const std::string& member) {
    if (!set.is_object()) fail(member, "expected {\"Path#Type.field\": value}");
    for (auto& [key, v] : set.items()) {
        const std::string at = member + "[\"" + key + "\"]";
        const auto hash = key.find('#');
        // After a '#', the dot is searched from there on, so object names may contain dots:
        // "Row.1#Text.color" splits into "Row.1", "Text" and "color". Without a '#', the first dot
        // splits: "Panel.active" gives "Panel" and "active".
        const auto dot = key.find('.', hash == std::string::npos ? 0 : hash);
        if (dot == std::string::npos) fail(at, "expected \"Path#Type.field\" or \"Path.active\"");
        // npos is the largest value, so the minimum is the dot when there is no '#'. An empty
        // object path, as in ".active", means the node that carries the "set".
        const std::string objectPath = key.substr(0, std::min(hash, dot));
        DraftNode* target = findByPath(n, objectPath);
        if (!target) fail(at, "no object '" + objectPath + "' in the placed template");
        const std::string what = key.substr(dot + 1);
        if (hash == std::string::npos) {
            json one = json::object();
            one[what] = v;
            if (what != "active" && what != "tag" && what != "layer" && what != "name")
                fail(at, "an object has name, tag, layer and active; a field is \"Path#Type.field\"");
            // Goes through readNode to get the same checks as an ordinary node. Unlike a field
            // value it takes effect at once, so a name set here changes the path by which later
            // keys find the object.
            readNode(*target, one, at, false);
            continue;
        }
        const std::string typeName = key.substr(hash + 1, dot - hash - 1);
        const TemplateType* type = TemplateType::find(typeName);
        if (!type) fail(at, "unknown component type '" + typeName + "'");
        // The same component a reference "Path#Type" names: the first of that type, else the first that is one.
        const int c = findComponent(*target, type);
        if (c < 0) fail(at, "'" + (objectPath.empty() ? std::string("the placed root") : objectPath) + "' has no " + typeName);
        int f = -1;
        fieldOf(target->components[static_cast<size_t>(c)], what, f, at);
        m_pending.push_back({target->id, c, f, v, at});
    }
}

// Tree order; Transform and RectTransform first on each node, so that a node's placement exists before the
// components that read it.
std::shared_ptr<TemplateData> flatten(const DraftNode& root, const std::string& path, const std::string& file) {
    auto data = std::make_shared<TemplateData>();
    data->path = path;
    data->file = file;
    std::unordered_map<int, int> nodeIndex;
    std::map<std::pair<int, int>, int> componentIndex;
    std::vector<std::pair<const DraftNode*, int>> order;  // node, parent index
    // Visits a parent before its children, so a node's parent index is smaller than its own;
    // build() relies on that when it looks up the parent object.
    std::function<void(const DraftNode&, int)> visit = [&](const DraftNode& n, int parent) {
        int index = static_cast<int>(data->nodes.size());
        nodeIndex[n.id] = index;
        TemplateData::Node out;
        out.name = n.name;
        out.tag = n.tag;
        out.layer = n.layer;
        out.active = n.active;
        out.parent = parent;
        out.firstComponent = static_cast<int>(data->components.size());
        // With components Image, RectTransform, Button and four entries already in the list,
        // RectTransform becomes entry 4, Image 5 and Button 6. componentIndex records the move, so
        // a reference to draft component 0 later turns into 5.
        for (int pass = 0; pass < 2; ++pass) {
            for (size_t i = 0; i < n.components.size(); ++i) {
                const auto& c = n.components[i];
                const bool placement = c.type->isA(std::type_index(typeid(Transform))) || c.type->name() == "RectTransform";
                if (placement != (pass == 0)) continue;
                componentIndex[{n.id, static_cast<int>(i)}] = static_cast<int>(data->components.size());
                TemplateData::ComponentEntry e;
                e.type = c.type;
                e.placement = placement;
                data->components.push_back(std::move(e));
            }
        }
        out.componentCount = static_cast<int>(data->components.size()) - out.firstComponent;
        data->nodes.push_back(std::move(out));
        order.push_back({&n, index});
        for (auto& ch : n.children) visit(ch, index);
    };
    visit(root, -1);
    // Used only after the full visit, because a reference may point to a node further on. at()
    // throws for a target outside the tree, so a draft's references have to stay within it.
    std::function<void(TemplateValue&)> fix = [&](TemplateValue& v) {
        if (v.kind == TemplateValue::Kind::eRef) {
            int draftNode = v.node;
            v.node = nodeIndex.at(draftNode);
            v.component = v.component < 0 ? -1 : componentIndex.at({draftNode, v.component});
        }
        for (auto& item : v.items) fix(item);
    };
    for (auto& [n, index] : order) {
        (void)index;
        for (size_t i = 0; i < n->components.size(); ++i) {
            auto& entry = data->components[static_cast<size_t>(componentIndex.at({n->id, static_cast<int>(i)}))];
            // Works on a copy, because the draft is shared and may be placed again from the cache.
            // Sorting by field index gives the field order that ComponentEntry asks for, whichever
            // text set a field first.
            auto settings = n->components[i].settings;
            std::sort(settings.begin(), settings.end(), [](auto& a, auto& b) { return a.first < b.first; });
            for (auto& [f, v] : settings) {
                fix(v);
                entry.settings.push_back({entry.type->fields()[static_cast<size_t>(f)], std::move(v)});
            }
        }
    }
    return data;
}

// "root/Panel/Title" for a node of a parsed tree.
std::string nodePath(const TemplateData& data, size_t node) {
    std::string path;
    for (int at = static_cast<int>(node); at > 0; at = data.nodes[static_cast<size_t>(at)].parent)
        path = "/" + data.nodes[static_cast<size_t>(at)].name + path;
    return "root" + path;
}

template <class F>
void forEachValue(TemplateValue& v, F&& f) {
    f(v);
    for (auto& item : v.items) forEachValue(item, f);
}

// Lists only fields that a template sets, one entry per use, so an id used twice appears twice.
// The label has the node's own name, not its full path.
void collectStringIds(const TemplateData& data, TemplateLoadReport& report) {
    for (size_t n = 0; n < data.nodes.size(); ++n) {
        const auto& node = data.nodes[n];
        for (int c = node.firstComponent; c < node.firstComponent + node.componentCount; ++c) {
            const auto& entry = data.components[static_cast<size_t>(c)];
            for (const auto& s : entry.settings)
                if (s.field->stringId)
                    report.stringIds.push_back({data.path, node.name + "#" + entry.type->name() + "." + s.field->name,
                                                static_cast<long long>(s.value.number)});
        }
    }
}

// `batch` must have been built on this same `report`: reading errors go there through the batch,
// and the last loop logs them together with those found here.
TemplateLoadReport loadBatch(Batch& batch, TemplateLoadReport& report, bool registerLoaded) {
    batch.loadAll();
    std::map<std::string, std::shared_ptr<TemplateData>> flat;
    for (auto& [path, e] : batch.files())
        if (e.state == FileEntry::State::eDone) flat[path] = flatten(*e.draft, path, e.file);
    // Fields that hold templates: each must name one that loaded (or one registered before).
    for (bool changed = true; changed;) {
        // Repeats until a pass drops nothing. If A has a field naming B, and B one naming a
        // missing template, the first pass links A to B and drops B; the second finds B gone and
        // drops A; the third changes nothing and ends the loop.
        changed = false;
        for (auto it = flat.begin(); it != flat.end();) {
            std::string missing;
            TemplateData& data = *it->second;
            for (size_t n = 0; n < data.nodes.size() && missing.empty(); ++n) {
                const auto& node = data.nodes[n];
                for (int ci = node.firstComponent; ci < node.firstComponent + node.componentCount; ++ci) {
                    auto& c = data.components[static_cast<size_t>(ci)];
                    for (auto& s : c.settings)
                        forEachValue(s.value, [&](TemplateValue& v) {
                            if (v.kind != TemplateValue::Kind::eTemplate || !missing.empty()) return;
                            // Templates of this batch are linked by pointer; one registered
                            // earlier is accepted by name alone. A path whose file in this batch
                            // failed counts as missing even if an older registration exists under
                            // it.
                            auto found = flat.find(v.text);
                            if (found != flat.end()) v.tmpl = found->second;
                            else if (!Templates::hasTemplate(v.text) || batch.files().count(v.text))
                                missing = nodePath(data, n) + "#" + c.type->name() + "." + s.field->name + ": template '" +
                                          v.text + "' " + (batch.files().count(v.text) ? "did not load" : "does not exist");
                        });
                }
            }
            if (!missing.empty()) {
                report.errors.push_back({it->first, it->second->file + ": " + missing});
                batch.files()[it->first].state = FileEntry::State::eFailed;
                it = flat.erase(it);
                changed = true;
            } else {
                ++it;
            }
        }
    }
    // Only files that survived the checks get here, so the draft of a dropped file is not cached
    // for later batches.
    for (auto& [path, data] : flat) {
        draftCache()[path] = batch.files()[path].draft;
        report.loaded.push_back(path);
        collectStringIds(*data, report);
        report.templates[path] = data;
        if (registerLoaded) Templates::registerTemplate(path, std::shared_ptr<const TemplateData>(data));
    }
    for (auto& e : report.errors) Log::error("template '" + e.path + "' not loaded: " + e.message);
    return report;
}

}  // namespace

// Reads nothing from disk: the file name put together here serves messages only. The texts may
// refer to one another in any order, since all are added before loading starts.
TemplateLoadReport TemplateLoader::loadTexts(const std::map<std::string, std::string>& files, bool registerLoaded,
                                             const std::string& fileRoot) {
    TemplateLoadReport report;
    Batch batch(report);
    for (auto& [path, text] : files) batch.add(path, text, fileRoot + path + ".json");
    return loadBatch(batch, report, registerLoaded);
}

TemplateLoadReport TemplateLoader::loadDirectory(const std::string& dir, bool registerLoaded) {
    namespace fs = std::filesystem;
    TemplateLoadReport report;
    Batch batch(report);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        // This return skips loadBatch, which logs the other errors, so the line below logs this
        // one itself. The empty path marks an error that belongs to no single template.
        report.errors.push_back({"", dir + ": no templates folder"});
        Log::error("templates: no folder " + dir);
        return report;
    }
    fs::path base(dir);
    if (!base.has_filename()) base = base.parent_path();  // "Templates/" names the same folder
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        // The iterator's paths start with `dir` as given: no need to resolve links for each file.
        std::string rel = it->path().lexically_relative(base).generic_string();
        // Drops the five characters of ".json", so "UI/Button.json" becomes the path "UI/Button".
        // generic_string writes '/' on every platform, as resource paths need.
        rel = rel.substr(0, rel.size() - 5);
        std::ifstream in(it->path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        batch.add(rel, text.str(), it->path().generic_string());
    }
    return loadBatch(batch, report, registerLoaded);
}

std::string TemplateLoader::resourceTemplatesDir() { return Paths::combine(Paths::resourceDir(), "Templates"); }

// Affects placing and extending only; registered templates stay. A later batch then has to bring
// along the bases it uses.
void TemplateLoader::clearCache() { draftCache().clear(); }

}  // namespace Engine
