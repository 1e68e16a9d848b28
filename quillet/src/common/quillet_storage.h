#pragma once

// How records and their strings are allocated, and how the lists of records are linked.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>

#include "quillet/records.h"

namespace quillet {

template <class Record>
concept ListRecord = requires(Record record) {
    record.previous;
    record.next;
};

/// What is allocated for a record: its public fields, followed by any private ones.
template <class Record>
struct Stored : Record {};

/// A list is known only by its head, so the head remembers a recent last record: appending then needs no long walk.
template <ListRecord Record>
struct Stored<Record> : Record {
    Record* recentLast;
};

template <>
struct Stored<QSelectCol> : QSelectCol {
    QSelectCol* recentLast;
    char* writtenText;  ///< Kept only where dequoting cuts wholeName short and no expression has the text.
};

template <>
struct Stored<QSelectTab> : QSelectTab {
    uint32_t complexLength;  ///< Not always the token's, which grows to take in parentheses around the node.
};

template <class Record>
Stored<Record>* stored(Record* record) {
    return static_cast<Stored<Record>*>(record);
}

/// A record with every field null or 0.
template <class Record>
Record* create() {
    Record* record = new (std::nothrow) Stored<Record>();
    if (!record) std::abort();
    return record;
}

/// Frees the record itself, not what it points to.
template <class Record>
void destroy(Record* record) {
    delete stored(record);
}

/// Strings and arrays come from malloc, since callers written in C release some of them.
template <class T>
T* reallocate(T* block, size_t count) {
    void* result = block ? std::realloc(block, count * sizeof(T)) : std::malloc(count * sizeof(T));
    if (!result) std::abort();
    return static_cast<T*>(result);
}

inline char* copyText(std::string_view text) {
    char* copy = reallocate<char>(nullptr, text.size() + 1);
    std::memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    return copy;
}

template <class... Texts>
void freeTexts(Texts... texts) {
    ((texts ? std::free(texts) : void()), ...);
}

inline void replaceText(char*& field, char* text) {
    freeTexts(field);
    field = text;
}

template <ListRecord Record>
Record* lastOf(Record* list) {
    if (!list) return nullptr;
    Record*& last = stored(list)->recentLast;
    if (!last) last = list;
    while (last->next) last = last->next;
    return last;
}

/// Appends `record`, with any records after it, and returns the head.
template <ListRecord Record>
Record* append(Record* list, Record* record) {
    if (!list || !record) return list ? list : record;
    record->previous = lastOf(list);
    record->previous->next = record;
    return list;
}

/// Appends a new record to a counted list and returns it.
template <ListRecord Record>
Record& appendNew(Record*& list, uint32_t& count) {
    Record* record = create<Record>();
    list = append(list, record);
    ++count;
    return *record;
}

/// Ends the list before `first`, and gives `first` and every record after it to `deleteOne`.
template <ListRecord Record, class Deleter>
void deleteFrom(Record* first, Deleter deleteOne) {
    if (first && first->previous) {
        first->previous->next = nullptr;
        for (Record* kept = first->previous; kept; kept = kept->previous) stored(kept)->recentLast = nullptr;
    }
    while (first) {
        Record* next = first->next;
        deleteOne(first);
        first = next;
    }
}

template <ListRecord Record>
uint32_t lengthOf(const Record* list) {
    uint32_t length = 0;
    for (; list; list = list->next) ++length;
    return length;
}

template <ListRecord Record>
Record* recordAt(Record* list, uint32_t index) {
    for (; list && index > 0; --index) list = list->next;
    return list;
}

}  // namespace quillet
