#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plotweave/base/PWTypes.h"
#include "plotweave/base/PointerTable.h"
#include "plotweave/base/Pool.h"

class PWModel;
class PWModelObject;
class PWModelRelation;
class PWModelTable;
class PWModelView;

namespace plotweave {

/// Objects by a rank that each carries. Most keys of an index are held by one object, which the list keeps in itself,
/// so that filing and finding it read no memory of the list's own.
///
/// A shared key keeps its objects with their ranks beside them, and room before the first. One that leaves leaves a
/// hole, which keeps its rank, so leaving costs a search however long the list is, and one that comes back with its
/// rank, as undo brings it, takes its hole again. One that comes in takes a hole or the room right beside its place,
/// and else moves what lies between its place and the nearer end: objects that come in by falling or rising rank, as a
/// walk of a registry brings them, move nothing. The holes close when the list is read, or once there are more of them
/// than the list ever held objects, which costs a constant for each hole.
template <class Object>
class RankList {
public:
    bool empty() const { return !m_single && (!m_shared || m_shared->held == 0); }
    /// By rank. Reading closes the holes, which only a change makes, and a change ends what was read before anyway.
    std::span<Object* const> items() const;

    void insert(Object* object, std::uint32_t rank);
    /// Nothing happens unless the list holds `object` with that rank.
    void erase(const Object* object, std::uint32_t rank);

private:
    struct Shared {
        std::vector<Object*> objects;      ///< Null for room and for a hole.
        std::vector<std::uint32_t> ranks;  ///< Of each object or hole, rising after the room, which has 0.
        std::size_t room = 0;              ///< The slots before the first object or hole.
        std::size_t held = 0;
        std::size_t mostHeld = 0;

        std::size_t holes() const { return objects.size() - room - held; }
        /// The first slot after the room whose rank is not below `rank`.
        std::size_t slotOf(std::uint32_t rank) const;
        void put(std::size_t slot, Object* object, std::uint32_t rank);
        /// Moves the objects to the end, leaving room before them of at most as many.
        void closeHoles();
        void addRoom();
    };

    Object* m_single = nullptr;  ///< The one object while there is no other, and null otherwise.
    /// Every object once there are two or more, and kept for the next time the key is shared.
    std::unique_ptr<Shared> m_shared;
};

/// The objects that an index files under one key.
template <class Key, class Object>
struct IndexEntry : Pooled {
    // The list first: an object that comes back to its entry reads nothing else of it.
    RankList<Object> list;
    Key key;
};

/// Those of a name, which each object filed there remembers.
struct NameEntry : IndexEntry<std::string, PWModelObject> {};

/// A kind, a schema's name and an object's name, folded: where the names that hold across a schema are filed.
struct PlaceKey {
    PWModelObjectType kind;
    std::string schema;
    std::string name;
};

/// Those of a name in a schema, which each object filed there remembers.
struct PlaceEntry : IndexEntry<PlaceKey, PWModelObject> {};

/// What spares a model from walking its lists: its objects by name, its relations by table, and its views by what they
/// read. It holds exactly what is in the registries, with those children of the tables whose names can clash across a
/// schema. The lists of a table's relations are the table's own, and the ends that a relation is filed under are the
/// relation's, which the lookups and the changes of a table read anyway; the index only fills them.
///
/// Every object but a schema is filed a second time, under its schema's name as well, so that a lookup within one
/// schema reads only what lies there however many schemas share the name. A table or view is in its own schema, a
/// relation in that of its source table, an index of a schema of its own in that one, and any other child in that of
/// its table; such an object is filed again whenever that changes: a move to another schema, a new name of the schema,
/// a new source table, an index's new schema of its own.
///
/// Names are always folded, because the case rule can change at any time; callers filter by the rule, which also tells
/// apart two schemas whose names differ only in letter case.
class ModelIndex {
public:
    /// For each prefix and schema of default names, a number below which every name is known to be taken.
    using Numbering = std::map<std::pair<std::string, std::string>, int>;

    static ModelIndex& of(const PWModel& model);
    static bool holds(const PWModelObject& object);
    /// Grows with the position in a registry.
    static std::uint32_t rankOf(const PWModelObject& object);
    /// The table whose list holds a child, or the source table of a relation; null unless it is in the model.
    static PWModelTable* tableOf(const PWModelObject& object);

    /// A table comes and goes with its children. Kinds that are not indexed are ignored.
    void add(PWModelObject& object);
    /// The same for an object of a registry, now between `below` and `above` there (null at either end). One that
    /// comes back to where it was, as undo and redo bring it, keeps its rank, so the lookups still answer in list
    /// order.
    void enter(PWModelObject& object, const PWModelObject* below, const PWModelObject* above);
    void remove(PWModelObject& object);
    /// The two halves of a rename, of any object of the model: the index files what it holds, and on a schema's new
    /// name, the tables and views that lie in the schema, with their children.
    void willRename(PWModelObject& object);
    void didRename(PWModelObject& object);
    /// After a table or view has moved to another schema.
    void didMove(PWModelObject& object);
    void updateEnds(PWModelRelation& relation);
    /// The two halves of a new analysis of a SELECT. A view that the model does not hold is ignored.
    void addReadings(PWModelView& view);
    void removeReadings(PWModelView& view);

    /// The objects of a kind whose name equals `name` ignoring case, by rank; it holds until the index changes.
    std::span<PWModelObject* const> named(PWModelObjectType kind, std::string_view name) const;
    /// Those of them that lie in a schema whose name, or "" for none, equals `schema` ignoring case. Not for schemas.
    std::span<PWModelObject* const> namedIn(PWModelObjectType kind, std::string_view name,
                                            std::string_view schema) const;
    /// By rank; none for null. The lists are kept in the table and hold the relations of the table's own model only,
    /// so only the index of that model may ask for them.
    const std::vector<PWModelRelation*>& relationsFrom(const PWModelTable* table) const;
    const std::vector<PWModelRelation*>& relationsTo(const PWModelTable* table) const;
    /// The views with a FROM item of that name in any schema and letter case, by rank.
    std::span<PWModelView* const> viewsNaming(const std::string& name) const;

    Numbering& numbering() { return m_numbering; }
    /// To be called whenever a name may have become free.
    void forgetNumbering() { m_numbering.clear(); }

private:
    template <class Visit>
    static void forEachIndexedChild(PWModelObject& object, Visit visit);

    /// A kind and a name as the name index files them, folded, so that a lookup builds no key.
    struct NameProbe {
        PWModelObjectType kind;
        std::string_view name;
    };
    struct NameHash {
        std::size_t operator()(const NameProbe& probe) const;
    };
    struct NameEqual {
        bool operator()(const NameProbe& probe, const std::string& key) const;
    };
    /// The same for `PlaceKey`.
    struct PlaceProbe {
        PWModelObjectType kind;
        std::string_view schema;
        std::string_view name;
    };
    struct PlaceHash {
        std::size_t operator()(const PlaceProbe& probe) const;
    };
    struct PlaceEqual {
        bool operator()(const PlaceProbe& probe, const PlaceKey& key) const;
    };

    /// Lists by key, each in rank order. A list that empties keeps its entry, up to twice as many as were ever in use
    /// at once, so that objects that leave and come back, as deleting and undoing do, allocate nothing.
    ///
    /// The entries stay where they were made, so a list that was asked for holds while others come and go. The table
    /// that finds them is open: a lookup reads the slot, with the key's hash, and then the entry itself, where a node
    /// container reads a bucket, the node before and the node after as well. A caller that remembers an object's
    /// entry reads neither: in a large model the slots lie all over a table that no cache holds.
    template <class Key, class Object, class Hash = std::hash<Key>, class Equal = std::equal_to<Key>,
              class Entry = IndexEntry<Key, Object>>
    class Buckets {
    public:
        template <class Probe, class MakeKey>
        Entry& file(const Probe& probe, MakeKey makeKey, Object& object);
        /// Files `object` again in an entry that still stands, which holds its key.
        void refile(Entry& entry, Object& object);
        /// `at` is the entry that holds the object, when the caller knows it.
        template <class Probe>
        void unfile(const Probe& probe, Object& object, Entry* at = nullptr);
        template <class Probe>
        std::span<Object* const> lookUp(const Probe& probe) const;
        /// Changes whenever entries may have been freed, and differs between any two tables: an entry remembered with
        /// the stamp of its time stands as long as the stamp is the same.
        std::uint64_t stamp() const { return m_stamp; }

    private:
        struct Slot {
            std::size_t hash = 0;
            std::unique_ptr<Entry> entry;
        };

        template <class Probe>
        Entry* find(const Probe& probe, std::size_t hash) const;
        void place(Slot slot);
        /// Makes room for `count` entries, leaving out those whose lists are empty unless `keepEmpty`.
        void rebuild(std::size_t count, bool keepEmpty);

        std::vector<Slot> m_slots;
        std::size_t m_entries = 0;
        std::size_t m_empty = 0;
        std::size_t m_mostInUse = 0;
        OpenSlots m_home;
        std::uint64_t m_stamp = newStamp();
    };

    static std::uint64_t newStamp();

    /// With a new rank unless `rank` is one.
    void add(PWModelObject& object, std::uint32_t rank);
    void addEnds(PWModelRelation& relation);
    void removeEnds(PWModelRelation& relation);
    /// A table or view that enters or leaves counts in its schema.
    static void countInSchema(const PWModelObject& object, int change);
    /// An object comes into the lists of names, and goes.
    void addName(PWModelObject& object);
    void removeName(PWModelObject& object);
    void addPlace(PWModelObject& object);
    void removePlace(PWModelObject& object);
    /// Files an object that is filed under a schema's name again where it lies now, and with a table or view, its
    /// children and its relations too.
    void refilePlace(PWModelObject& object);
    void refilePlaces(PWModelObject& object);

    Buckets<std::string, PWModelObject, NameHash, NameEqual, NameEntry> m_byName;
    Buckets<PlaceKey, PWModelObject, PlaceHash, PlaceEqual, PlaceEntry> m_byPlace;
    Buckets<std::string, PWModelView> m_byReading;
    Numbering m_numbering;
    std::uint32_t m_lastRank = 0;
};

}  // namespace plotweave
