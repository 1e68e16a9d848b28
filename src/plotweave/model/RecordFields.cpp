/*
 * Copies single bool, int and string attributes to and from protobuf records by field number,
 * through reflection. The type of the member that saveFields or loadFields visits picks the
 * overload. The rule decides whether an empty text is written and whether an absent field
 * overwrites the attribute.
 */
#include "plotweave/model/RecordFields.h"

#include <google/protobuf/descriptor.h>

namespace plotweave {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

namespace {

const FieldDescriptor* fieldOf(const Message& record, int number) {
    // Gives null for a number that the message type lacks, and callers pass the result on
    // unchecked, so each row's number must exist there with the matching type.
    return record.GetDescriptor()->FindFieldByNumber(number);
}

/// Null when the attribute is to keep its value.
const FieldDescriptor* fieldToRead(const Message& record, int number, FieldRule rule) {
    const FieldDescriptor* field = fieldOf(record, number);
    // Getting an absent field yields its default, so ClearedIfMissing turns an attribute of 7 into
    // 0, while Plain leaves the 7.
    return rule == FieldRule::ClearedIfMissing || record.GetReflection()->HasField(record, field) ? field : nullptr;
}

}  // namespace

void writeField(Message& record, int number, FieldRule, bool value) {
    record.GetReflection()->SetBool(&record, fieldOf(record, number), value);
}

void writeField(Message& record, int number, FieldRule, int value) {
    record.GetReflection()->SetInt32(&record, fieldOf(record, number), value);
}

void writeField(Message& record, int number, FieldRule rule, const std::string& value) {
    if (rule == FieldRule::OmittedIfEmpty && value.empty()) return;
    record.GetReflection()->SetString(&record, fieldOf(record, number), value);
}

void readField(const Message& record, int number, FieldRule rule, bool& value) {
    if (const auto* field = fieldToRead(record, number, rule)) value = record.GetReflection()->GetBool(record, field);
}

void readField(const Message& record, int number, FieldRule rule, int& value) {
    if (const auto* field = fieldToRead(record, number, rule)) value = record.GetReflection()->GetInt32(record, field);
}

void readField(const Message& record, int number, FieldRule rule, std::string& value) {
    if (const auto* field = fieldToRead(record, number, rule)) value = record.GetReflection()->GetString(record, field);
}

}  // namespace plotweave
