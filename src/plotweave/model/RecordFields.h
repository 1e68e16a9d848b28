#pragma once

#include <google/protobuf/message.h>

#include <string>
#include <variant>

#include "plotweave/model/PWModelObject.h"

// One table of `RecordField` rows both saves and loads a struct of attributes, so the two cannot drift apart.

namespace plotweave {

enum class FieldRule {
    Plain,             ///< Always written; an absent field leaves the attribute as it is.
    OmittedIfEmpty,    ///< A text that is written only when it is not empty.
    ClearedIfMissing,  ///< An absent field is read as false, 0 or empty.
};

template <class Attributes>
struct RecordField {
    int number;
    std::variant<bool Attributes::*, int Attributes::*, std::string Attributes::*> member;
    FieldRule rule = FieldRule::Plain;
};

void writeField(google::protobuf::Message& record, int number, FieldRule rule, bool value);
void writeField(google::protobuf::Message& record, int number, FieldRule rule, int value);
void writeField(google::protobuf::Message& record, int number, FieldRule rule, const std::string& value);
void readField(const google::protobuf::Message& record, int number, FieldRule rule, bool& value);
void readField(const google::protobuf::Message& record, int number, FieldRule rule, int& value);
void readField(const google::protobuf::Message& record, int number, FieldRule rule, std::string& value);

template <class Fields, class Attributes>
void saveFields(const Fields& fields, const Attributes& attributes, google::protobuf::Message& record) {
    for (const RecordField<Attributes>& field : fields) {
        std::visit([&](auto member) { writeField(record, field.number, field.rule, attributes.*member); },
                   field.member);
    }
}

template <class Fields, class Attributes>
void loadFields(const Fields& fields, Attributes& attributes, const google::protobuf::Message& record) {
    for (const RecordField<Attributes>& field : fields) {
        std::visit([&](auto member) { readField(record, field.number, field.rule, attributes.*member); }, field.member);
    }
}

/// Writes the name, and the comment if there is one.
template <class Record>
void saveNameAndComment(const PWModelObject& object, Record& record) {
    record.set_name(object.nameText());
    if (object.getComment()) record.set_comment(object.getComment());
}

template <class Record>
void loadComment(PWModelObject& object, const Record& record) {
    if (record.has_comment()) object.changeComment(record.comment().c_str());
}

}  // namespace plotweave
