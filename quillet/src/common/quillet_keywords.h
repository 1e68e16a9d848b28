#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/quillet_text.h"
#include "quillet/tokens.h"

// clang-format off
/// A keyword whose class has its name.
#define KEYWORD(word) Keyword{#word, QUILLET_TK_##word}
/// A keyword of another class.
#define KEYWORD_AS(word, tokenClass) Keyword{#word, QUILLET_TK_##tokenClass}
// clang-format on

namespace quillet {

struct Keyword {
    std::string_view word;
    QuilletTokenClass tokenClass;
};

/// A hash table over a plain list of keywords, built by the compiler. It is sparse enough that most names are turned
/// away by an empty slot, before any text is compared.
template <size_t N>
class KeywordTable {
public:
    constexpr explicit KeywordTable(const Keyword (&keywords)[N]) : m_keywords(keywords) {
        for (size_t i = 0; i < N; ++i) {
            size_t slot = hash(keywords[i].word.data(), keywords[i].word.size());
            while (m_slots[slot] != kEmpty) slot = (slot + 1) % kSlotCount;
            m_slots[slot] = static_cast<uint16_t>(i + 1);
        }
    }

    /// The word's class, ignoring case; ID when it is no keyword.
    QuilletTokenClass find(const char* text, int length) const {
        if (!text || length < kShortestKeyword) return QUILLET_TK_ID;
        const QuilletToken word{text, static_cast<uint32_t>(length)};
        for (size_t slot = hash(text, word.length); m_slots[slot] != kEmpty; slot = (slot + 1) % kSlotCount) {
            const Keyword& keyword = m_keywords[m_slots[slot] - 1];
            if (isWord(word, keyword.word)) return keyword.tokenClass;
        }
        return QUILLET_TK_ID;
    }

private:
    static constexpr size_t kSlotCount = 1024;
    static constexpr uint16_t kEmpty = 0;
    static constexpr int kShortestKeyword = 2;
    static_assert(N < kSlotCount / 2);

    static constexpr size_t hash(const char* text, size_t length) {
        constexpr size_t kMultiplier = 31;
        size_t value = length;
        for (const char c : {text[0], text[1], text[length - 1]})
            value = value * kMultiplier + static_cast<unsigned char>(toLower(c));
        return value % kSlotCount;
    }

    const Keyword* m_keywords;
    std::array<uint16_t, kSlotCount> m_slots{};  ///< Indexes into the list, counted from 1.
};

}  // namespace quillet
