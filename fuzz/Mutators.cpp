/*
 * Changes fuzzer inputs in ways that keep their form. A serialized record is parsed, altered
 * through protobuf reflection and serialized again, so changes hit fields and objects rather than
 * the encoding; two records can also be merged into one. PNG data gets its checksums recomputed,
 * so that a decoder that verifies them still reaches the altered contents. Parsing and serializing
 * are partial, so a record may lack required fields.
 */
#include "fuzz/Mutators.h"

#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <iterator>
#include <limits>
#include <random>
#include <vector>

#include "plotweave/base/plotweave.pb.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace plotweave::fuzz {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

template <class Number>
using Limits = std::numeric_limits<Number>;

constexpr std::int64_t kIntegers[] = {-1,
                                      0,
                                      1,
                                      2,
                                      20,
                                      255,
                                      32'768,
                                      999'999,
                                      -999'999,
                                      Limits<int>::max(),
                                      Limits<int>::min(),
                                      Limits<std::int64_t>::max(),
                                      Limits<std::int64_t>::min()};
constexpr double kReals[] = {
    0, 0.5, 1, -1, 10, 1e-300, 1e9, -1e300, Limits<double>::infinity(), Limits<double>::quiet_NaN()};
constexpr const char* kTexts[] = {
    "", " ", "'", "\"`]", "\n", "%s%n", "\xFF", "CUSTOMER", "enum", "A1", "SELECT * FROM big_orders"};

// Makes random changes to one record in place. The record must outlive the mutator, which keeps a
// reference to it. Choices follow from the seed, apart from the bytes that LLVMFuzzerMutate
// changes.
class RecordMutator {
public:
    RecordMutator(GModel& record, unsigned seed) : m_record(record), m_random(seed) {}

    void mutate() {
        do {
            // Both lists are gathered afresh for each round, since a change may delete messages
            // and leave old pointers dangling. The record itself is always collected, so there is
            // a message to pick.
            m_messages.clear();
            m_texts.clear();
            collect(m_record);
            Message& message = *pick(m_messages);
            const auto* type = message.GetDescriptor();
            mutate(message, type->field(below(type->field_count())));
        } while (below(2) == 0);
    }

private:
    // The count must not be zero: a list needs an element, and a message type a field.
    int below(std::size_t count) { return static_cast<int>(m_random() % count); }

    template <class List>
    auto pick(const List& list) -> std::decay_t<decltype(list[0])> {
        return list[below(std::size(list))];
    }

    void collect(Message& message) {
        m_messages.push_back(&message);
        const Reflection& access = *message.GetReflection();
        std::vector<const FieldDescriptor*> fields;
        // Lists only the fields that are set, so the Mutable calls below reach existing messages
        // and add none.
        access.ListFields(message, &fields);
        for (const FieldDescriptor* field : fields) {
            if (field->type() == FieldDescriptor::TYPE_STRING && !field->is_repeated()) {
                m_texts.push_back(access.GetString(message, field));
            } else if (field->message_type() && !field->is_repeated()) {
                collect(*access.MutableMessage(&message, field));
            } else if (field->message_type()) {
                for (int index = 0; index < access.FieldSize(message, field); ++index) {
                    collect(*access.MutableRepeatedMessage(&message, field, index));
                }
            }
        }
    }

    void mutate(Message& message, const FieldDescriptor* field) {
        const Reflection& access = *message.GetReflection();
        const int count = field->is_repeated() ? access.FieldSize(message, field) : 0;
        if (count > 0 && below(2) == 0) {
            // Swapping with the last element lets any element be removed: with five elements and a
            // draw of 1, elements 1 and 4 change places and the last goes. One time in four only
            // the swap is made.
            access.SwapElements(&message, field, below(count), count - 1);
            if (below(4) != 0) access.RemoveLast(&message, field);
        } else if (!field->is_required() && below(8) == 0) {
            access.ClearField(&message, field);
        } else if (!field->is_repeated()) {
            set(message, field);
        } else if (!field->message_type()) {
            // AddString works on string fields alone, so a repeated field that gets here must hold
            // strings.
            access.AddString(&message, field, text(""));
        } else if (Message* added = access.AddMessage(&message, field); count > 0 && below(4) != 0) {
            // The count dates from before the addition: with three elements the new one is at
            // index 3 and the draw is 0 to 2, so it is never copied from itself.
            added->CopyFrom(access.GetRepeatedMessage(message, field, below(count)));
        } else {
            fill(*added);
        }
    }

    void fill(Message& message) {
        const auto* type = message.GetDescriptor();
        for (int index = 0; index < type->field_count(); ++index) {
            const FieldDescriptor* field = type->field(index);
            if (field->is_required() || (!field->is_repeated() && below(4) == 0)) set(message, field);
        }
    }

    void set(Message& message, const FieldDescriptor* field) {
        const Reflection& access = *message.GetReflection();
        switch (field->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
                return access.SetInt32(&message, field, static_cast<int>(integer(access.GetInt32(message, field))));
            case FieldDescriptor::CPPTYPE_INT64: return access.SetInt64(&message, field, integer(0));
            case FieldDescriptor::CPPTYPE_DOUBLE: return access.SetDouble(&message, field, pick(kReals));
            case FieldDescriptor::CPPTYPE_BOOL: return access.SetBool(&message, field, below(2) == 0);
            case FieldDescriptor::CPPTYPE_ENUM:
                return access.SetEnum(&message, field,
                                      field->enum_type()->value(below(field->enum_type()->value_count())));
            case FieldDescriptor::CPPTYPE_STRING:
                return access.SetString(&message, field, text(access.GetString(message, field)));
            // A type that is not listed above must be a message. MutableMessage creates it if it
            // is absent; otherwise new values go on top of the old.
            default: return fill(*access.MutableMessage(&message, field));
        }
    }

    std::int64_t integer(std::int64_t old) {
        switch (below(4)) {
            case 0: return pick(kIntegers);
            case 1: return below(10);
            case 2: return below(1000);
            // Moves the old value by -50 to 50. The sum has 64 bits, so a step beyond 2147483647
            // wraps only in the cast that set makes.
            default: return old + below(101) - 50;
        }
    }

    /// Often another text of the record, since objects refer to each other by name.
    std::string text(std::string old) {
        if (below(5) == 0) return pick(kTexts);
        if (!m_texts.empty() && below(2) == 0) return pick(m_texts);
        constexpr std::size_t kRoomToGrow = 32;
        const std::size_t size = old.size();
        // The mutation works in place and may lengthen the text: 10 bytes get a buffer of 42, and
        // the second resize cuts it to the size returned.
        old.resize(size + kRoomToGrow);
        old.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(old.data()), size, old.size()));
        mendPNGChecksums(old);
        return old;
    }

    GModel& m_record;
    std::minstd_rand m_random;
    std::vector<Message*> m_messages;
    std::vector<std::string> m_texts;
};

GModel parsed(const std::string& bytes) {
    GModel record;
    // A failed parse can leave some fields filled, so the record is emptied and the caller goes on
    // with an empty one.
    if (!record.ParsePartialFromString(bytes)) record.Clear();
    return record;
}

}  // namespace

std::string mutateRecord(const std::string& bytes, unsigned seed) {
    GModel record = parsed(bytes);
    RecordMutator(record, seed).mutate();
    return record.SerializePartialAsString();
}

std::string mergeRecords(const std::string& bytes, const std::string& other) {
    GModel record = parsed(bytes);
    GModel addition = parsed(other);
    if (record.diagram_size() > 0 && addition.diagram_size() > 0) {
        // A plain merge would append the other's diagrams as separate ones. Here the first of each
        // are joined and the rest of the other's are dropped: two diagrams and three give two.
        record.mutable_diagram(0)->MergeFrom(addition.diagram(0));
        addition.clear_diagram();
    }
    record.MergeFrom(addition);
    return record.SerializePartialAsString();
}

void mendPNGChecksums(std::string& bytes) {
    constexpr std::size_t kSignatureSize = 8;
    constexpr std::size_t kWord = 4;  // A chunk's length, type and checksum take one each.
    if (!bytes.starts_with("\x89PNG")) return;
    auto* data = reinterpret_cast<png_byte*>(bytes.data());
    for (std::size_t at = kSignatureSize; at + 3 * kWord <= bytes.size();) {
        // The checksum covers type and data but not the length. For a first chunk at 8 with 13
        // bytes of data, 17 bytes are checked from 12 on, the checksum is at 29 and the next chunk
        // at 33.
        const std::size_t checked = kWord + png_get_uint_32(data + at);
        const std::size_t checksumAt = at + kWord + checked;
        // A mutated length can point past the end; the walk stops there, with the chunks before it
        // already mended.
        if (checksumAt + kWord > bytes.size()) return;
        png_save_uint_32(data + checksumAt, crc32_z(0, data + at + kWord, checked));
        at = checksumAt + kWord;
    }
}

}  // namespace plotweave::fuzz
