/*
 * Turns the text of a console path into a Place by one left-to-right walk. A Walk reads the text
 * with the cursor pos_ and keeps where it stands in place_: start() settles the first position,
 * step() takes one '/', ':', '.' or '[' part at a time, and finish() checks that the result fits
 * what was wanted. Failures leave as exceptions of two kinds. Missing is caught in locate() and
 * becomes a Lookup that is not found, while CommandError passes through to the caller.
 */
#include "platform/console/TargetResolver.h"

#include <charconv>

#include "platform/console/ObjectSearch.h"
#include "platform/console/Reply.h"
#include "platform/engine/World.h"
#include "platform/reflect/ComponentType.h"
#include "platform/reflect/LoadContext.h"

namespace rl {

namespace {

// Compares plain ASCII ranges, so the locale has no say and the bytes of a UTF-8 character are
// never name characters.
bool isNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Nothing is there; unwinds the walk into a Lookup that is not found.
struct Missing {
    // Ends up in Lookup::missing, where an empty text means found, so it must never be empty.
    std::string why;
};

std::string quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::string withArticle(const std::string& noun) {
    const bool vowel = !noun.empty() && std::string_view("aeiouAEIOU").find(noun[0]) != std::string_view::npos;
    return (vowel ? "an " : "a ") + noun;
}

class Walk {
public:
    // Keeps only a view of the text, whose characters must outlive the walk.
    Walk(const World& world, std::string_view text, Want want) : world_(world), text_(text), want_(want) {}

    Place run() {
        // start() reads text_[0] unchecked, so empty text has to be turned away first.
        if (text_.empty()) throw CommandError("an empty path names nothing");
        start();
        while (pos_ < text_.size()) step();
        return finish();
    }

private:
    // ---- reading
    bool atEnd() const { return pos_ >= text_.size(); }
    // The text consumed so far, for messages. step() takes it before moving the cursor, so there
    // it names the place the step starts from; found() takes it afterwards, so there it includes
    // the segment that failed.
    std::string_view done() const { return text_.substr(0, pos_); }

    std::string_view readName(const char* what) {
        const std::size_t from = pos_;
        while (!atEnd() && isNameChar(text_[pos_])) ++pos_;
        // Columns count from 1: a lone "@" reports column 2.
        if (pos_ == from) throw CommandError("expected " + std::string(what) + " at column " + std::to_string(from + 1) + " of " + quoted(text_));
        return text_.substr(from, pos_ - from);
    }

    // In a path, ':' starts a type only when a name follows and then the end
    // or another step, so object names may still hold colons ("Note: read me").
    bool typeSwitchAt(std::size_t i) const {
        if (i >= text_.size() || text_[i] != ':') return false;
        std::size_t j = i + 1;
        // A type name cannot start with a digit here, so "Wave:2" stays one object name, while
        // "Door:Health.hp" splits at the colon.
        if (j >= text_.size() || !isNameChar(text_[j]) || (text_[j] >= '0' && text_[j] <= '9')) return false;
        while (j < text_.size() && isNameChar(text_[j])) ++j;
        return j == text_.size() || text_[j] == '.' || text_[j] == ':' || text_[j] == '/' || text_[j] == '[';
    }

    // Only '/' and a type switch end a segment. A '.' or '[' belongs to the object name, so
    // "/A/B.c" looks for a child called "B.c"; a field needs a type step before it.
    std::string_view readSegment() {
        const std::size_t from = pos_;
        while (!atEnd() && text_[pos_] != '/' && !typeSwitchAt(pos_)) ++pos_;
        // A trailing slash ends here: "/A/" reports column 4.
        if (pos_ == from) throw CommandError("empty path segment at column " + std::to_string(from + 1) + " of " + quoted(text_));
        return text_.substr(from, pos_ - from);
    }

    const ComponentType& readType() {
        const std::string_view name = readName("a component type name");
        const ComponentType* type = TypeRegistry::instance().component(name);
        if (!type) throw CommandError("no component type named " + quoted(name));
        return *type;
    }

    // ---- places
    void setObject(GameObject* o) {
        // Starts from a fresh Place so that no component or value of an earlier step is left
        // behind.
        place_ = Place{};
        place_.object = o;
    }
    // `c` must not be null, since its object is read from it.
    void setComponent(Component* c, const ComponentType& type) {
        place_ = Place{};
        place_.kind = Place::Kind::Component;
        place_.component = c;
        place_.type = &type;
        place_.object = &c->gameObject();
    }
    // Unlike the other two setters this one keeps the rest of place_, so a field still tells which
    // component, type and object it was reached through.
    void setField(void* value, const ValueType& type, std::string_view member) {
        place_.kind = Place::Kind::Field;
        place_.value = value;
        place_.valueType = &type;
        // index() passes a view of place_.member itself; the new string is built in full before
        // the old one is replaced.
        place_.member = std::string(member);
    }

    // The raw target of the reference value here (null when unset or destroyed).
    void* referenceTarget() const {
        void* target = nullptr;
        // Meant for values of kind ObjectRef or ComponentRef, which the callers check first.
        place_.valueType->visitRefs(place_.value, [&](RefBase& ref) { target = ref.rawGet(); });
        return target;
    }

    // Follows a component reference to its component.
    void followComponentReference(std::string_view prefix) {
        void* target = referenceTarget();
        if (!target) throw Missing{quoted(prefix) + " is null"};
        // The target has no static type, so the world is asked for the component at that address
        // instead of casting the pointer.
        Component* c = search::liveComponentAt(world_, target);
        const ComponentType* type = c ? search::typeOf(*c) : nullptr;
        if (!type) throw Missing{quoted(prefix) + " refers to a component that is not in the world"};
        setComponent(c, *type);
    }

    // The object the walk stands on, following a reference if it is one.
    GameObject& currentObject(std::string_view prefix) {
        switch (place_.kind) {
        case Place::Kind::Object:
        case Place::Kind::Component: return *place_.object;
        case Place::Kind::Operation: break;
        case Place::Kind::Field:
            if (place_.valueType->kind() == ValueKind::ObjectRef) {
                // The cast back from void* rests on the kind having just been checked as
                // ObjectRef.
                auto* o = static_cast<GameObject*>(referenceTarget());
                if (!o) throw Missing{quoted(prefix) + " is null"};
                return *o;
            }
            if (place_.valueType->kind() == ValueKind::ComponentRef) {
                // This moves place_ as a side effect. Each caller sets place_ anew afterwards or
                // throws, so the move does not show.
                followComponentReference(prefix);
                return *place_.object;
            }
            throw CommandError(quoted(prefix) + " is " + withArticle(place_.valueType->name()) + ", not an object reference");
        }
        throw CommandError(quoted(prefix) + " is an operation");
    }

    // ---- steps
    void start() {
        if (text_[0] == '@') {
            ++pos_;
            const ComponentType& type = readType();
            Component* c = search::firstLive(world_, type);
            if (!c) throw Missing{"no live " + std::string(type.name()) + " component"};
            // Leaves the walk on the component, so a member can follow directly; when an object is
            // wanted, finish() takes the component's object.
            setComponent(c, type);
            return;
        }
        const bool absolute = text_[0] == '/';
        if (absolute) {
            if (text_.size() > 1 && text_[1] == '/') { // "//B": B anywhere
                pos_ = 2;
                found(search::anywhere(world_, readSegment()));
                return;
            }
            pos_ = 1;
        }
        const std::string_view segment = readSegment();
        // An index means a root with or without the leading slash, so "#0" and "/#0" agree. Names
        // differ: "/A" looks among the roots only, "A" anywhere.
        if (auto index = search::segmentIndex(segment)) {
            const auto roots = world_.roots();
            if (*index >= roots.size()) throw Missing{"there is no root #" + std::to_string(*index) + " (" + std::to_string(roots.size()) + " roots)"};
            setObject(roots[*index]);
            return;
        }
        GameObject* o = absolute ? search::rootNamed(world_, segment) : search::anywhere(world_, segment);
        if (!o) throw Missing{absolute ? "no root object named " + quoted(segment) : "no object named " + quoted(segment)};
        setObject(o);
    }

    void found(GameObject* o) {
        if (!o) throw Missing{"nothing at " + quoted(done())};
        setObject(o);
    }

    void step() {
        const std::string_view prefix = done();
        const char c = text_[pos_];
        if (c == '/') {
            GameObject& from = currentObject(prefix);
            const bool anyDepth = pos_ + 1 < text_.size() && text_[pos_ + 1] == '/';
            // Skips one slash or two. A third is left for readSegment(), so "A///B" fails as an
            // empty segment at column 4.
            pos_ += anyDepth ? 2 : 1;
            const std::string_view segment = readSegment();
            if (anyDepth) {
                GameObject* d = from.findDescendant(segment);
                if (!d) throw Missing{quoted(prefix) + " has no descendant named " + quoted(segment)};
                setObject(d);
            } else if (auto index = search::segmentIndex(segment)) {
                if (*index >= from.childCount()) {
                    throw Missing{quoted(prefix) + " has no child #" + std::to_string(*index) + " (it has " + std::to_string(from.childCount()) + ")"};
                }
                setObject(from.child(*index));
            } else {
                GameObject* child = from.findChild(segment);
                if (!child) throw Missing{quoted(prefix) + " has no child named " + quoted(segment)};
                setObject(child);
            }
        } else if (c == ':') {
            ++pos_;
            // The type is read before the object is followed, so an unknown type is a CommandError
            // even where the reference before it is null.
            const ComponentType& type = readType();
            GameObject& from = currentObject(prefix);
            Component* comp = search::componentOn(from, type);
            if (!comp) throw Missing{objectPath(from) + " has no " + std::string(type.name()) + " component"};
            setComponent(comp, type);
        } else if (c == '.') {
            ++pos_;
            // The name is read before member() runs, so atEnd() in there tells whether it was the
            // last part.
            member(prefix, readName("a member name"));
        } else if (c == '[') {
            index(prefix);
        } else {
            throw CommandError("unexpected '" + std::string(1, c) + "' at column " + std::to_string(pos_ + 1) + " of " + quoted(text_));
        }
    }

    void member(std::string_view prefix, std::string_view name) {
        // A component reference is followed to reach the members of its target. An object
        // reference is not, because it does not say which component is meant; it needs a ':' step
        // first.
        if (place_.kind == Place::Kind::Field && place_.valueType->kind() == ValueKind::ComponentRef) {
            followComponentReference(prefix);
        }
        const FieldList* fields = nullptr;
        void* owner = nullptr;
        std::string ownerName;
        if (place_.kind == Place::Kind::Component) {
            // Only the last name can be an operation. In "@A.ref.Fire" the name `ref` is looked up
            // as a field, then followed, and `Fire` is looked up among the operations of the
            // target's type.
            if (atEnd() && want_ == Want::Operation) {
                if (place_.type->findOperations(name).empty()) {
                    throw CommandError(std::string(place_.type->name()) + " has no operation " + quoted(name));
                }
                // Changes the kind and keeps object, component and type, which a call needs.
                place_.kind = Place::Kind::Operation;
                place_.member = std::string(name);
                return;
            }
            fields = &place_.type->fields();
            owner = place_.type->self(*place_.component);
            ownerName = std::string(place_.type->name());
        } else if (place_.kind == Place::Kind::Field && place_.valueType->asRecord()) {
            fields = &place_.valueType->asRecord()->fields();
            // In a record the fields are addressed from the record's own value, not from the
            // component that holds it.
            owner = place_.value;
            ownerName = place_.valueType->name();
        } else {
            throw CommandError(quoted(prefix) + " has no members: '." + std::string(name) + "' needs a component or a record");
        }
        const FieldInfo* field = fields->find(name);
        if (!field) {
            std::string names;
            for (const FieldInfo& f : fields->all()) names += (names.empty() ? "" : ", ") + f.name;
            throw CommandError(ownerName + " has no field " + quoted(name) + (names.empty() ? "" : " (fields: " + names + ")"));
        }
        setField(field->address(owner), *field->type, name);
    }

    void index(std::string_view prefix) {
        const std::size_t close = text_.find(']', pos_);
        // Without a closing bracket the digits stay empty, which leads to the same error as "[]".
        const std::string_view digits = close == std::string_view::npos ? std::string_view{} : text_.substr(pos_ + 1, close - pos_ - 1);
        std::size_t i = 0;
        auto r = std::from_chars(digits.data(), digits.data() + digits.size(), i);
        // from_chars takes no sign and no leading space for an unsigned type, so "[-1]" and "[ 1]"
        // fail. The pointer test refuses "[1x]", and the error code refuses a number too large for
        // size_t.
        if (digits.empty() || r.ec != std::errc() || r.ptr != digits.data() + digits.size()) {
            throw CommandError("expected [index] at column " + std::to_string(pos_ + 1) + " of " + quoted(text_));
        }
        pos_ = close + 1;
        if (place_.kind != Place::Kind::Field || !place_.valueType->elementType()) {
            throw CommandError(quoted(prefix) + " is not a list");
        }
        const std::size_t size = place_.valueType->size(place_.value);
        // Past the end is Missing, since the list may grow; indexing something that is not a list
        // is a CommandError.
        if (i >= size) throw Missing{quoted(prefix) + " has no element " + std::to_string(i) + " (it has " + std::to_string(size) + ")"};
        const ValueType& element = *place_.valueType->elementType();
        // Passes the member name on, so after `weapons[2]` the place still carries "weapons".
        setField(place_.valueType->element(place_.value, i), element, place_.member);
    }

    Place finish() {
        switch (want_) {
        case Want::Object: {
            // Accepts more than a plain object: a component gives its owner, and a reference field
            // gives the object it leads to.
            GameObject& o = currentObject(text_);
            setObject(&o);
            return place_;
        }
        case Want::Field:
            if (place_.kind != Place::Kind::Field) throw CommandError(quoted(text_) + " names no field (write PATH:Type.field)");
            return place_;
        case Want::Operation:
            if (place_.kind != Place::Kind::Operation) throw CommandError(quoted(text_) + " names no operation (write PATH:Type.Operation)");
            return place_;
        }
        return place_;
    }

    const World& world_;
    std::string_view text_;
    Want want_;
    std::size_t pos_ = 0;
    // Has kind Object but a null object until start() has set it.
    Place place_;
};

} // namespace

Lookup TargetResolver::locate(std::string_view text, Want want) const {
    try {
        // The Place holds raw pointers into the world and keeps nothing alive, so it should be
        // used before objects are destroyed or lists change.
        return Lookup{Walk(world_, text, want).run(), {}};
    } catch (const Missing& m) {
        return Lookup{{}, m.why};
    }
}

// Null only covers nothing being there; malformed text still throws CommandError.
GameObject* TargetResolver::findObject(std::string_view path) const {
    const Lookup lookup = locate(path, Want::Object);
    return lookup.found() ? lookup.place.object : nullptr;
}

ObjectResolver TargetResolver::objectResolver() const {
    // Captures `this`, so the resolver must outlive the returned function.
    return [this](std::string_view path) -> GameObject* {
        try {
            return findObject(path);
        } catch (const CommandError&) {
            return nullptr; // the value type reports "no object at ..."
        }
    };
}

} // namespace rl
