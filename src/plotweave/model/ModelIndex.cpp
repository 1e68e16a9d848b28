/*
 * Finds the objects of a model by kind and name, by schema as well, by the tables a view reads,
 * and by the tables a relation joins. Hash tables of folded keys lead to entries, each with a list
 * sorted by rank, a number given on filing. Adding an object sets its rank before it is filed
 * anywhere, takes a table's children along, and counts tables and views in their schema; removing
 * undoes this in roughly the reverse order. Objects remember their entries, so they can leave
 * without a search. What a lookup returns is borrowed, and is good only until the index next
 * changes.
 */
#include "plotweave/model/ModelIndex.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <set>

#include "plotweave/base/PWStrings.h"
#include "plotweave/base/Ranges.h"
#include "plotweave/model/PWModel.h"
#include "plotweave/model/PWModelDBSchema.h"
#include "plotweave/model/constraint/PWModelCheck.h"
#include "plotweave/model/constraint/PWModelExclude.h"
#include "plotweave/model/constraint/PWModelRelation.h"
#include "plotweave/model/constraint/PWModelTrigger.h"
#include "plotweave/model/constraint/PWModelUnique.h"
#include "plotweave/model/table/PWModelIndex.h"
#include "plotweave/model/table/PWModelTable.h"
#include "plotweave/model/view/PWModelView.h"

namespace plotweave {
namespace {

// A table's children of these kinds enter and leave the index with it. A kind added here also
// needs a line of its own in forEachIndexedChild, or it is filed only when it is added by itself.
constexpr PWModelObjectType kIndexedChildren[] = {PWModelObjectTypeIndex, PWModelObjectTypeUnique,
                                                  PWModelObjectTypeCheck, PWModelObjectTypeExclude,
                                                  PWModelObjectTypeTrigger};

bool isIndexed(PWModelObjectType kind) {
    return kind == PWModelObjectTypeTable || kind == PWModelObjectTypeView || kind == PWModelObjectTypeRelation ||
           kind == PWModelObjectTypeDBSchema || contains(kIndexedChildren, kind);
}

/// Whether the index files the kind under its schema's name too.
bool isPlaced(PWModelObjectType kind) {
    // A schema lies in no other schema, so it has a name entry but no place entry.
    return kind != PWModelObjectTypeDBSchema && isIndexed(kind);
}

const PWModelDBSchema* schemaOfHolder(const PWModelObject* holder) {
    if (!holder) return nullptr;
    switch (holder->getObjectType()) {
        case PWModelObjectTypeTable: return static_cast<const PWModelTable*>(holder)->getModelDBSchema();
        case PWModelObjectTypeView: return static_cast<const PWModelView*>(holder)->getModelDBSchema();
        default: return nullptr;
    }
}

/// The name of the schema that the object lies in, "" for none: that of a table or view, of a relation's source table,
/// of an index's schema of its own, or of the table that holds any other child.
std::string_view placeOf(const PWModelObject& object) {
    // An index may name a schema of its own, and that wins over its table's: with "x" set on an
    // index of a table in "y", the place is "x". Left empty, it falls through to the table's
    // schema.
    if (object.getObjectType() == PWModelObjectTypeIndex) {
        const std::string& own = static_cast<const PWModelIndex&>(object).attributes().schema;
        if (!own.empty()) return own;
    }
    // Tables and views are their own holder, so neither branch below touches them.
    const PWModelObject* holder = &object;
    if (object.getObjectType() == PWModelObjectTypeRelation) {
        holder = static_cast<const PWModelRelation&>(object).getSourceTable();
    } else if (object.getObjectType() != PWModelObjectTypeTable && object.getObjectType() != PWModelObjectTypeView) {
        holder = object.getContainer();
    }
    const PWModelDBSchema* schema = schemaOfHolder(holder);
    return schema ? std::string_view(schema->nameText()) : std::string_view();
}

}  // namespace

/// In the order of `kIndexedChildren`, straight from the table's lists, which filing does not change.
template <class Visit>
void ModelIndex::forEachIndexedChild(PWModelObject& object, Visit visit) {
    if (object.getObjectType() != PWModelObjectTypeTable) return;
    const auto& table = static_cast<const PWModelTable&>(object);
    // The visitor runs while the table's list is being walked, so it must not add or remove
    // children of the table.
    const auto visitAll = [&visit, &table](PWModelObjectType kind, const auto* children) {
        const bool holds = table.holdsChildOf(kind);
        assert(holds || children->empty());
        if (!holds) return;
        for (PWModelObject* child : *children) visit(*child);
    };
    visitAll(PWModelObjectTypeIndex, table.getIndexes());
    visitAll(PWModelObjectTypeUnique, table.getUniques());
    visitAll(PWModelObjectTypeCheck, table.getChecks());
    visitAll(PWModelObjectTypeExclude, table.getExcludes());
    visitAll(PWModelObjectTypeTrigger, table.getTriggers());
}

namespace {

// The string starts out one longer than the name and filled with the kind's byte, then the folded
// name overwrites all but the last place. "Orders" becomes the six letters "orders" and the kind
// as a seventh byte, so a table and a view of one name have different keys.
std::string nameKey(PWModelObjectType kind, std::string_view name) {
    std::string key(name.size() + 1, static_cast<char>(kind));
    std::transform(name.begin(), name.end(), key.begin(), toAsciiLower);
    return key;
}

// Folds ASCII letters only and byte by byte, so the key is as long as the text. PlaceEqual relies
// on that when it compares sizes.
std::string folded(std::string_view text) {
    std::string key(text.size(), '\0');
    std::transform(text.begin(), text.end(), key.begin(), toAsciiLower);
    return key;
}

/// Whether `text` folds to the start of `key`.
bool foldsTo(std::string_view text, std::string_view key) {
    // Reads as many characters of the key as the text has, so the key must not be shorter. Both
    // callers compare the sizes first.
    return std::equal(text.begin(), text.end(), key.begin(), [](char c, char f) { return toAsciiLower(c) == f; });
}

// The 64-bit FNV-1a basis and prime.
constexpr std::size_t kHashBasis = 14695981039346656037ULL;
constexpr std::size_t kHashPrime = 1099511628211ULL;

// The cast keeps a byte above 127 from being sign-extended into the upper bits where char is
// signed.
std::size_t hashed(std::size_t hash, char c) {
    return (hash ^ static_cast<unsigned char>(c)) * kHashPrime;
}

// Folds while hashing, so a lookup needs no lower-case copy of its text. The folding must stay the
// same as in nameKey and folded, or texts that compare equal would hash apart.
std::size_t hashedFolded(std::size_t hash, std::string_view text) {
    return std::accumulate(text.begin(), text.end(), hash,
                           [](std::size_t sum, char c) { return hashed(sum, toAsciiLower(c)); });
}

// A set, so a view that reads "T" and "t" is filed once under "t" and taken out once. The keys are
// computed anew on leaving, so the parsed tables must not change between addReadings and
// removeReadings.
std::set<std::string> readingKeys(const PWModelView& view) {
    std::set<std::string> keys;
    for (const PWParsedObject* item : *view.getParsedTables()) keys.insert(pwToLower(item->getTableName()));
    return keys;
}

// The first entry whose rank is not below the wanted one, or the end. It is both where a relation
// with that rank stands and where a new one goes in, provided the bucket is sorted by rank.
template <class Object>
auto placeOf(const std::vector<Object*>& bucket, std::uint32_t rank) {
    return std::lower_bound(bucket.begin(), bucket.end(), rank, [](const Object* entry, std::uint32_t wanted) {
        return ModelIndex::rankOf(*entry) < wanted;
    });
}

template <class Object>
auto placeOf(const std::vector<Object*>& bucket, const Object& object) {
    return placeOf(bucket, ModelIndex::rankOf(object));
}

/// A table's lists hold the relations of its own model only: those of another model that reach it must neither show
/// in its answers nor be left behind in it when their model goes first.
PWModelTable* filedEnd(const PWModelRelation& relation, PWModelTable* table) {
    return table && table->getModel() == relation.getModel() ? table : nullptr;
}

/// Entries that were in use at once are kept empty up to twice that many, and this many more: an object that leaves its
/// schema as it goes, as a deleted table does, leaves two.
constexpr std::size_t kLeastKeptEmpty = 64;

}  // namespace

// Takes the characters in the order nameKey lays them out, the folded name and then the kind.
std::size_t ModelIndex::NameHash::operator()(const NameProbe& probe) const {
    return hashed(hashedFolded(kHashBasis, probe.name), static_cast<char>(probe.kind));
}

// The size is tested first: it allows for the kind's byte at the end, and keeps foldsTo within the
// key.
bool ModelIndex::NameEqual::operator()(const NameProbe& probe, const std::string& key) const {
    return key.size() == probe.name.size() + 1 && key.back() == static_cast<char>(probe.kind) &&
           foldsTo(probe.name, key);
}

std::size_t ModelIndex::PlaceHash::operator()(const PlaceProbe& probe) const {
    // The schema's length keeps apart the splits of one text into a schema's name and an object's.
    const std::size_t schema = hashedFolded(kHashBasis, probe.schema);
    // Schema "ab" with name "c" and schema "a" with name "bc" feed in the same letters; mixing in
    // the lengths 2 and 1 between the two texts sets them apart.
    return hashed(hashedFolded((schema ^ probe.schema.size()) * kHashPrime, probe.name), static_cast<char>(probe.kind));
}

bool ModelIndex::PlaceEqual::operator()(const PlaceProbe& probe, const PlaceKey& key) const {
    return key.kind == probe.kind && key.schema.size() == probe.schema.size() && key.name.size() == probe.name.size() &&
           foldsTo(probe.schema, key.schema) && foldsTo(probe.name, key.name);
}

// Walks on from the home slot until the entry or a free slot turns up. The mask wraps round
// because the number of slots is a power of two, and the walk ends because file keeps at least
// half of them free.
template <class Key, class Object, class Hash, class Equal, class Entry>
template <class Probe>
auto ModelIndex::Buckets<Key, Object, Hash, Equal, Entry>::find(const Probe& probe, std::size_t hash) const -> Entry* {
    if (m_slots.empty()) return nullptr;
    for (std::size_t slot = m_home.homeOf(hash); m_slots[slot].entry; slot = (slot + 1) & (m_slots.size() - 1)) {
        // The stored hash is compared first, so the texts are compared only when the hashes agree.
        if (m_slots[slot].hash == hash && Equal()(probe, m_slots[slot].entry->key)) return m_slots[slot].entry.get();
    }
    return nullptr;
}

// Neither looks for an equal key nor counts the entry; the callers see to both, and to there being
// a free slot.
template <class Key, class Object, class Hash, class Equal, class Entry>
void ModelIndex::Buckets<Key, Object, Hash, Equal, Entry>::place(Slot slot) {
    std::size_t at = m_home.homeOf(slot.hash);
    while (m_slots[at].entry) at = (at + 1) & (m_slots.size() - 1);
    m_slots[at] = std::move(slot);
}

template <class Key, class Object, class Hash, class Equal, class Entry>
void ModelIndex::Buckets<Key, Object, Hash, Equal, Entry>::rebuild(std::size_t count, bool keepEmpty) {
    constexpr std::size_t kLeastSlots = 16;
    // Twice the count, rounded up to a power of two and at least 16: 8 entries get 16 slots, 9 get
    // 32. Slots own their entries through pointers, so entries keep their addresses when the slots
    // move, and the pointers that objects remember stay good.
    std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(std::max(kLeastSlots, std::bit_ceil(2 * count))));
    // Only dropping empty entries can leave a remembered pointer dangling, so only then does the
    // stamp change; mere growth keeps it.
    if (!keepEmpty) m_stamp = newStamp();
    m_home = OpenSlots(m_slots.size());
    m_entries = 0;
    for (Slot& slot : old) {
        // Entries passed over here are destroyed with the old slots on return.
        if (!slot.entry || (!keepEmpty && slot.entry->list.empty())) continue;
        place(std::move(slot));
        ++m_entries;
    }
}

template <class Key, class Object, class Hash, class Equal, class Entry>
template <class Probe, class MakeKey>
Entry& ModelIndex::Buckets<Key, Object, Hash, Equal, Entry>::file(const Probe& probe, MakeKey makeKey, Object& object) {
    const std::size_t hash = Hash()(probe);
    Entry* entry = find(probe, hash);
    if (!entry) {
        // Grows before placing, so at most half the slots are ever taken: with 16 slots the ninth
        // entry gives 18 > 16 and leads to 32. The first entry of all comes this way too, as there
        // are no slots yet.
        if (2 * (m_entries + 1) > m_slots.size()) rebuild(m_entries + 1, true);
        Slot slot{hash, std::make_unique<Entry>()};
        slot.entry->key = makeKey();
        entry = slot.entry.get();
        place(std::move(slot));
        ++m_entries;
        // The new entry counts as empty for a moment, because refile takes it off that count as it
        // puts in the first object.
        ++m_empty;
    }
    refile(*entry, object);
    return *entry;
}

template <class Key, class Object, class Hash, class Equal, class Entry>
void ModelIndex::Buckets<Key, Object, Hash, Equal, Entry>::refile(Entry& entry, Object& object) {
    if (entry.list.empty()) --m_empty;
    entry.list.insert(&object, rankOf(object));
    // A high-water mark that is never lowered; unfile measures the empty entries against it.
    m_mostInUse = std::max(m_mostInUse, m_entries - m_empty);
}

// With an entry given, the probe is not looked at. Without one, the key must have been filed, as
// the result of the search is used unchecked. The entry may be gone on return, when emptying it
// set off a sweep.
template <class Key, class Object, class Hash, class Equal, class Entry>
template <class Probe>
void ModelIndex::Buckets<Key, Object, Hash, Equal, Entry>::unfile(const Probe& probe, Object& object, Entry* at) {
    Entry* entry = at ? at : find(probe, Hash()(probe));
    entry->list.erase(&object, rankOf(object));
    if (!entry->list.empty()) return;
    // Sweeping only once the empty entries outnumber twice those ever in use costs a constant for each emptying.
    if (++m_empty > 2 * m_mostInUse + kLeastKeptEmpty) {
        // With at most 100 entries ever in use, 2 * 100 + 64 = 264 empty ones are kept and the
        // 265th sets off the sweep. The count is read before it is reset, as rebuild needs the
        // number that stay.
        rebuild(m_entries - m_empty, false);
        m_empty = 0;
    }
}

template <class Key, class Object, class Hash, class Equal, class Entry>
template <class Probe>
std::span<Object* const> ModelIndex::Buckets<Key, Object, Hash, Equal, Entry>::lookUp(const Probe& probe) const {
    const Entry* entry = find(probe, Hash()(probe));
    return entry ? entry->list.items() : std::span<Object* const>();
}

// One counter for the whole process, so no two calls get the same stamp and 0 is never given out.
// A stamp taken from one model's table therefore cannot match a later one of another's.
std::uint64_t ModelIndex::newStamp() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

template <class Object>
std::span<Object* const> RankList<Object>::items() const {
    // A lone object is held in the list itself, with no allocation, and the span points at that
    // member.
    if (m_single) return {&m_single, 1};
    if (!m_shared) return {};
    // Only a change of the list makes holes, and that ends what was read before.
    if (m_shared->holes() != 0) m_shared->closeHoles();
    // The free room lies at the front and is left out of the answer.
    return std::span<Object* const>(m_shared->objects).subspan(m_shared->room);
}

// Searches behind the room only, whose ranks are 0. Holes keep the rank of the object that left,
// so the ranks stay sorted and the search works across them.
template <class Object>
std::size_t RankList<Object>::Shared::slotOf(std::uint32_t rank) const {
    return static_cast<std::size_t>(
        std::lower_bound(ranks.begin() + static_cast<std::ptrdiff_t>(room), ranks.end(), rank) - ranks.begin());
}

template <class Object>
void RankList<Object>::Shared::put(std::size_t slot, Object* object, std::uint32_t rank) {
    objects[slot] = object;
    ranks[slot] = rank;
}

template <class Object>
void RankList<Object>::Shared::closeHoles() {
    std::size_t to = objects.size();
    // Goes from the back, so that each object moves towards the end onto a place already read.
    // Afterwards the live ones fill the tail, in their old order.
    for (std::size_t from = objects.size(); from-- > room;) {
        if (objects[from]) put(--to, objects[from], ranks[from]);
    }
    // Leaves at most as much room as there are objects: of 10 places with 4 held, 6 lie in front,
    // 2 are dropped and 4 stay as room.
    const auto dropped = static_cast<std::ptrdiff_t>(to - std::min(to, held));
    objects.erase(objects.begin(), objects.begin() + dropped);
    ranks.erase(ranks.begin(), ranks.begin() + dropped);
    room = objects.size() - held;
    std::fill_n(objects.begin(), room, nullptr);
    std::fill_n(ranks.begin(), room, 0);
}

// Adds as much room as there are objects, so inserting near the front needs a new allocation only
// rarely. Every slot number worked out before shifts by the amount added.
template <class Object>
void RankList<Object>::Shared::addRoom() {
    const std::size_t more = held;
    objects.insert(objects.begin(), more, nullptr);
    ranks.insert(ranks.begin(), more, 0);
    room += more;
}

template <class Object>
void RankList<Object>::insert(Object* object, std::uint32_t rank) {
    if (empty()) {
        m_single = object;
        return;
    }
    if (!m_shared) m_shared = std::make_unique<Shared>();
    Shared& shared = *m_shared;
    if (m_single) {
        shared.objects.push_back(std::exchange(m_single, nullptr));
        // The list keeps no rank beside a lone object, so it is read from the object itself.
        shared.ranks.push_back(ModelIndex::rankOf(*shared.objects.back()));
        shared.held = 1;
    }
    std::size_t slot = shared.slotOf(rank);
    // A hole, or the room, lies between the ranks on either side of the slot as well.
    if (slot < shared.objects.size() && !shared.objects[slot]) {
        shared.put(slot, object, rank);
    } else if (slot > 0 && !shared.objects[slot - 1]) {
        // Taking the last place of the room makes the room one shorter. Any other empty place here
        // is a hole, and the room stays as it is.
        if (slot == shared.room) --shared.room;
        shared.put(slot - 1, object, rank);
    } else if (slot - shared.room < shared.objects.size() - slot) {
        // Fewer entries lie in front of the slot than behind, so those move one place forward.
        // Ranks 2, 5, 9 without room, with 4 to insert: slot 1 becomes 4 after three places are
        // added, 2 moves from place 3 to 2, and 4 goes into place 3.
        if (shared.room == 0) {
            shared.addRoom();
            slot += shared.room;
        }
        const auto first = static_cast<std::ptrdiff_t>(shared.room);
        const auto last = static_cast<std::ptrdiff_t>(slot);
        std::move(shared.objects.begin() + first, shared.objects.begin() + last, shared.objects.begin() + first - 1);
        std::move(shared.ranks.begin() + first, shared.ranks.begin() + last, shared.ranks.begin() + first - 1);
        --shared.room;
        shared.put(slot - 1, object, rank);
    } else {
        // The back part is the shorter one. An object with the highest rank so far, as each newly
        // ranked one has, is simply appended.
        shared.objects.insert(shared.objects.begin() + static_cast<std::ptrdiff_t>(slot), object);
        shared.ranks.insert(shared.ranks.begin() + static_cast<std::ptrdiff_t>(slot), rank);
    }
    shared.mostHeld = std::max(shared.mostHeld, ++shared.held);
}

template <class Object>
void RankList<Object>::erase(const Object* object, std::uint32_t rank) {
    if (!m_shared || m_shared->held == 0) {
        if (m_single == object) m_single = nullptr;
        return;
    }
    Shared& shared = *m_shared;
    const std::size_t slot = shared.slotOf(rank);
    // An object that the list does not hold is ignored.
    if (slot == shared.objects.size() || shared.objects[slot] != object) return;
    // Only the pointer is cleared. Its rank stays behind for slotOf, and nothing has to be
    // shifted.
    shared.objects[slot] = nullptr;
    --shared.held;
    // Keeps a live object at the back, which the case of one remaining relies on. It ends, as a
    // shared list holds at least two objects before an erase.
    while (!shared.objects.back()) {
        shared.objects.pop_back();
        shared.ranks.pop_back();
    }
    if (shared.held == 1) {
        m_single = shared.objects.back();
        // Its room stays for the next time the key is shared.
        shared.objects.clear();
        shared.ranks.clear();
        shared.room = 0;
        shared.held = 0;
    } else if (shared.holes() > shared.mostHeld) {
        // Waiting until the holes outnumber the most ever held spreads the cost of closing them
        // over many removals.
        shared.closeHoles();
    }
}

// The members are defined in this file only, so a list of another type needs its own line here.
template class RankList<PWModelObject>;
template class RankList<PWModelView>;

ModelIndex& ModelIndex::of(const PWModel& model) {
    return *model.m_index;
}

bool ModelIndex::holds(const PWModelObject& object) {
    return object.m_indexed;
}

std::uint32_t ModelIndex::rankOf(const PWModelObject& object) {
    return object.m_indexRank;
}

// The source table of a relation, or the container of any other object, but only if it is a table
// that the index itself holds; otherwise null.
PWModelTable* ModelIndex::tableOf(const PWModelObject& object) {
    PWModelObject* table = object.getObjectType() == PWModelObjectTypeRelation
                               ? static_cast<const PWModelRelation&>(object).getSourceTable()
                               : object.m_container;
    return table && holds(*table) && table->getObjectType() == PWModelObjectTypeTable
               ? static_cast<PWModelTable*>(table)
               : nullptr;
}

void ModelIndex::add(PWModelObject& object) {
    add(object, 0);
}

// An object that comes back keeps its former rank if that still lies strictly between its
// neighbours', where null means no limit. A former rank of 5 is kept between 3 and 8, but between
// 6 and 8 a new one is given. A table's children get new ranks either way.
void ModelIndex::enter(PWModelObject& object, const PWModelObject* below, const PWModelObject* above) {
    const std::uint32_t former = object.m_indexRank;
    const bool fits = former != 0 && (!below || rankOf(*below) < former) && (!above || former < rankOf(*above));
    add(object, fits ? former : 0);
}

void ModelIndex::add(PWModelObject& object, std::uint32_t rank) {
    // Adding twice, or adding a kind that is not indexed, does nothing.
    if (holds(object) || !isIndexed(object.getObjectType())) return;
    // Flag and rank come first: addReadings ignores an object that is not held, and the lists are
    // sorted by rank.
    object.m_indexed = true;
    object.m_indexRank = rank != 0 ? rank : ++m_lastRank;
    addName(object);
    if (object.getObjectType() == PWModelObjectTypeRelation) addEnds(static_cast<PWModelRelation&>(object));
    if (object.getObjectType() == PWModelObjectTypeView) addReadings(static_cast<PWModelView&>(object));
    countInSchema(object, 1);
    forEachIndexedChild(object, [this](PWModelObject& child) { add(child); });
}

void ModelIndex::remove(PWModelObject& object) {
    if (!holds(object)) return;
    forEachIndexedChild(object, [this](PWModelObject& child) { remove(child); });
    if (object.getObjectType() == PWModelObjectTypeRelation) removeEnds(static_cast<PWModelRelation&>(object));
    if (object.getObjectType() == PWModelObjectTypeView) removeReadings(static_cast<PWModelView&>(object));
    countInSchema(object, -1);
    removeName(object);
    // Cleared last, because removeReadings does nothing for a view that is no longer held. The
    // rank is left in place for enter to reuse.
    object.m_indexed = false;
}

void ModelIndex::countInSchema(const PWModelObject& object, int change) {
    const PWModelObjectType kind = object.getObjectType();
    if (kind != PWModelObjectTypeTable && kind != PWModelObjectTypeView) return;
    // The schema of a table or view that enters is held (join asks for it), and one that holds a table is not taken
    // out, so the schema is alive whichever way the table goes.
    PWModelDBSchema* schema = kind == PWModelObjectTypeTable
                                  ? static_cast<const PWModelTable&>(object).getModelDBSchema()
                                  : static_cast<const PWModelView&>(object).getModelDBSchema();
    if (schema) schema->countTables(change);
}

void ModelIndex::willRename(PWModelObject& object) {
    if (holds(object)) removeName(object);
}

void ModelIndex::didRename(PWModelObject& object) {
    if (holds(object)) addName(object);
    if (object.getObjectType() != PWModelObjectTypeDBSchema) return;
    // What lies in a schema is filed under its name, whether the registry holds the schema or not.
    const auto& schema = static_cast<const PWModelDBSchema&>(object);
    const PWModel& model = *object.getModel();
    // The count is of the tables and views that the registries hold.
    if (schema.getTableCount() > 0) {
        // Refiling a table takes its children and its filed relations along, since they get their
        // place from it.
        for (PWModelTable* table : model.getModelTables()) {
            if (table->getModelDBSchema() == &schema) refilePlaces(*table);
        }
        for (PWModelView* view : model.getModelViews()) {
            if (view->getModelDBSchema() == &schema) refilePlaces(*view);
        }
    }
    // Those whose source table the registry does not hold were not met above.
    for (PWModelRelation* relation : model.getModelRelations()) {
        const PWModelTable* source = relation->getSourceTable();
        if (source && !holds(*source) && source->getModelDBSchema() == &schema) refilePlace(*relation);
    }
}

void ModelIndex::didMove(PWModelObject& object) {
    // Of a table that the registry does not hold, the relations may still be filed.
    refilePlaces(object);
}

void ModelIndex::addName(PWModelObject& object) {
    addPlace(object);
    if (object.m_nameEntry && object.m_nameStamp == m_byName.stamp())
        return m_byName.refile(*object.m_nameEntry, object);
    const NameProbe probe{object.getObjectType(), object.nameText()};
    object.m_nameEntry = &m_byName.file(
        probe, [&probe] { return nameKey(probe.kind, probe.name); }, object);
}

void ModelIndex::removeName(PWModelObject& object) {
    removePlace(object);
    // Taken before: leaving may sweep the entry away, and the stamp with it.
    object.m_nameStamp = m_byName.stamp();
    m_byName.unfile(NameProbe{object.getObjectType(), object.nameText()}, object, object.m_nameEntry);
    if (!object.nameText().empty()) forgetNumbering();
}

void ModelIndex::addPlace(PWModelObject& object) {
    if (!isPlaced(object.getObjectType())) return;
    const PlaceProbe probe{object.getObjectType(), placeOf(object), object.nameText()};
    object.m_placeEntry = &m_byPlace.file(
        probe,
        [&probe] {
            return PlaceKey{probe.kind, folded(probe.schema), folded(probe.name)};
        },
        object);
}

void ModelIndex::removePlace(PWModelObject& object) {
    // The entry stands in for the key, so this works even after the schema's name has changed. The
    // pointer is good as long as the object is filed, because sweeps drop empty entries only.
    if (PlaceEntry* entry = std::exchange(object.m_placeEntry, nullptr)) m_byPlace.unfile(PlaceProbe{}, object, entry);
}

void ModelIndex::refilePlace(PWModelObject& object) {
    // No place entry means that the object is not filed by place, and it must not get filed by way
    // of a move.
    if (!object.m_placeEntry) return;
    removePlace(object);
    addPlace(object);
}

void ModelIndex::refilePlaces(PWModelObject& object) {
    refilePlace(object);
    forEachIndexedChild(object, [this](PWModelObject& child) { refilePlace(child); });
    if (object.getObjectType() == PWModelObjectTypeTable) {
        // Refiling changes the place entries only, not this list, so it can be walked directly.
        for (PWModelRelation* relation : static_cast<PWModelTable&>(object).m_relationsFrom) refilePlace(*relation);
    }
}

void ModelIndex::updateEnds(PWModelRelation& relation) {
    if (!holds(relation)) return;
    // Must come before removeEnds, which clears the filed source. Only the source decides a
    // relation's place, so a change of target alone skips this.
    if (relation.m_filedSource != relation.getSourceTable()) {
        forgetNumbering();
        refilePlace(relation);
    }
    // Leaves the tables it was filed with, not those the relation names now. If its source went
    // from A to B, it is taken out of A's list and then put into B's.
    removeEnds(relation);
    addEnds(relation);
}

void ModelIndex::addReadings(PWModelView& view) {
    if (!holds(view)) return;
    for (const std::string& key : readingKeys(view))
        m_byReading.file(
            key, [&key] { return key; }, view);
}

void ModelIndex::removeReadings(PWModelView& view) {
    if (!holds(view)) return;
    for (const std::string& key : readingKeys(view)) m_byReading.unfile(key, view);
}

void ModelIndex::addEnds(PWModelRelation& relation) {
    PWModelTable* const source = relation.m_filedSource = filedEnd(relation, relation.getSourceTable());
    PWModelTable* const target = relation.m_filedTarget = filedEnd(relation, relation.getTargetTable());
    // A relation from a table to itself stands once in each of that table's two lists.
    if (source) source->m_relationsFrom.insert(placeOf(source->m_relationsFrom, relation), &relation);
    if (target) target->m_relationsTo.insert(placeOf(target->m_relationsTo, relation), &relation);
}

void ModelIndex::removeEnds(PWModelRelation& relation) {
    PWModelTable* const source = std::exchange(relation.m_filedSource, nullptr);
    PWModelTable* const target = std::exchange(relation.m_filedTarget, nullptr);
    // Erases whatever stands at the relation's rank, so the rank must be the one it was filed
    // with.
    if (source) source->m_relationsFrom.erase(placeOf(source->m_relationsFrom, relation));
    if (target) target->m_relationsTo.erase(placeOf(target->m_relationsTo, relation));
}

std::span<PWModelObject* const> ModelIndex::named(PWModelObjectType kind, std::string_view name) const {
    return m_byName.lookUp(NameProbe{kind, name});
}

// An empty schema name finds the objects that lie in no schema, not those of every schema.
std::span<PWModelObject* const> ModelIndex::namedIn(PWModelObjectType kind, std::string_view name,
                                                    std::string_view schema) const {
    assert(isPlaced(kind));
    return m_byPlace.lookUp(PlaceProbe{kind, schema, name});
}

// This is the table's live list, so a caller that takes relations out while walking it needs a
// copy. Null gives a shared empty list.
const std::vector<PWModelRelation*>& ModelIndex::relationsFrom(const PWModelTable* table) const {
    static const std::vector<PWModelRelation*> none;
    return table ? table->m_relationsFrom : none;
}

const std::vector<PWModelRelation*>& ModelIndex::relationsTo(const PWModelTable* table) const {
    static const std::vector<PWModelRelation*> none;
    return table ? table->m_relationsTo : none;
}

// Folds the name with the same function as readingKeys; with another one, views could be missed.
std::span<PWModelView* const> ModelIndex::viewsNaming(const std::string& name) const {
    return m_byReading.lookUp(pwToLower(name));
}

}  // namespace plotweave
