/*
 * Drives a generated parser over one text. The parser is allocated by run, then feedText scans the
 * text token by token and lets admit choose the class under which the parser sees each one.
 * Afterwards run frees the parser and returns 1 if the handle counts no errors, else 0. The
 * context carries the current token and the tail, which moves past each semicolon given to the
 * parser.
 */
#pragma once

// The loop that feeds a dialect's tokens to its generated parser.

#include <cstdlib>

#include "common/quillet_text.h"
#include "common/quillet_tokenize.h"
#include "quillet/build.h"

namespace quillet {

template <class Context>
struct Grammar {
    void* (*allocate)(void* (*)(size_t));
    void (*parse)(void* parser, int tokenClass, QuilletToken token, Context* context);
    void (*release)(void* parser, void (*)(void*));
};

/// Records a parameter marker, and gives the class that the handle's mode makes of the token.
inline QuilletTokenClass admit(QuilletHandle& handle, const Lexeme& lexeme, uint32_t offset) {
    // Markers are recorded before the mode is looked at, so QuilletModeTokensOnly still collects
    // them although their tokens are then skipped as space.
    if (lexeme.markerLength != 0) QuilletAddQorParam(&handle, offset, lexeme.markerLength);
    switch (handle.mode) {
        case QuilletModeTokensOnly: return QUILLET_TK_SPACE;
        case QuilletModeAny: return QUILLET_TK_ANY;
        default: return lexeme.tokenClass;
    }
}

template <class Context>
void feedText(Context& context, const char* text, Tokenizer& tokenizer, const Grammar<Context>& grammar, void* parser) {
    QuilletHandle& handle = *context.handle;
    bool statementOpen = true;
    const char* position = text;
    while (*position) {
        const Lexeme lexeme = tokenizer.scan(position);
        const QuilletTokenClass tokenClass = admit(handle, lexeme, distance(text, position));
        context.token = {position, lexeme.length};
        position += lexeme.length;

        if (tokenClass == QUILLET_TK_SPACE) continue;
        if (tokenClass == QUILLET_TK_ILLEGAL) {
            QuilletErrorMsg(&handle, "unrecognized token: \"%.*s\"", static_cast<int>(lexeme.length),
                            context.token.text);
            return;
        }
        if (tokenClass == QUILLET_TK_SEMI) {
            // The loop ends before tail moves, so if more text follows this semicolon, tail keeps
            // its former place.
            if (handle.statementCount > 1) break;
            context.tail = position;
        }
        grammar.parse(parser, tokenClass, context.token, &context);
        statementOpen = tokenClass != QUILLET_TK_SEMI;
        if (handle.errorCount != 0) return;
    }
    // Closes a statement that the text left open: the text "a" gets a semicolon supplied here,
    // while "a;" has already had its own.
    if (!*position && statementOpen && handle.errorCount == 0) {
        grammar.parse(parser, QUILLET_TK_SEMI, context.token, &context);
        context.tail = position;
    }
}

/// The body of the exported Run functions.
template <class Context>
int run(Context* context, const char* text, Tokenizer tokenizer, const Grammar<Context>& grammar) {
    if (!context || !context->handle || !text) return 0;
    context->token = {text, 0};
    context->tail = text;
    void* parser = grammar.allocate(std::malloc);
    if (!parser) return 0;
    feedText(*context, text, tokenizer, grammar, parser);
    // Reached after errors too, since feedText simply returns on them, so the parser is not
    // leaked.
    grammar.release(parser, std::free);
    return context->handle->errorCount == 0 ? 1 : 0;
}

}  // namespace quillet
