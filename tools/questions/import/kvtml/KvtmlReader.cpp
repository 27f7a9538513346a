/*
 * The first call loads the vocabulary and builds for each lesson a pool of distinct translations,
 * along with each entry's index into its pool. Every call then takes the next entry in file order
 * and draws its wrong answers from that pool. The list of own answers runs parallel to the
 * entries, so loading must add exactly one element for each.
 */
#include "KvtmlReader.h"

#include "CaselessKey.h"
#include "SkipReasons.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace quiz::questions::import {
namespace {

constexpr std::size_t wrongAnswers = 3;

// Takes the running hash, so calls chain: questionOf() feeds in the word, a zero byte and the
// translation. The zero byte keeps "ab" + "c" apart from "a" + "bc".
std::uint64_t fnv1a(std::string_view text, std::uint64_t hash)
{
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3u;
    }
    return hash;
}

// SplitMix64: the same numbers on every platform and library, unlike std's distributions.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : m_state(seed) {}

    // The remainder lies in 0 to bound - 1, so bound must not be zero.
    std::size_t below(std::size_t bound)
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return static_cast<std::size_t>((z ^ (z >> 31)) % bound);
    }

private:
    std::uint64_t m_state;
};

} // namespace

KvtmlReader::KvtmlReader(std::streambuf& bytes, Encoding encoding) : m_bytes(bytes), m_encoding(encoding) {}

void KvtmlReader::load()
{
    m_words = readKvtmlVocabulary(m_bytes, m_encoding);
    m_pools.resize(m_words->lessons.size());
    for (const KvtmlEntry& entry : m_words->entries) {
        std::string key = caselessKey(entry.translation);
        if (key.empty()) {   // nothing to offer, and nothing to keep out
            m_ownAnswer.emplace_back();
            continue;
        }
        AnswerPool& pool = m_pools[entry.lesson];
        // The size is the index the answer gets if it is new. After "Paris", the spelling "paris"
        // adds nothing and shares index 0.
        const auto [known, added] = pool.byKey.try_emplace(std::move(key), pool.answers.size());
        if (added)
            pool.answers.push_back(entry.translation);
        m_ownAnswer.emplace_back(known->second);
    }
}

std::optional<SourceQuestion> KvtmlReader::next()
{
    if (!m_words)
        load();
    if (m_next == m_words->entries.size())
        return std::nullopt;
    const std::size_t at = m_next++;
    SourceQuestion question = questionOf(m_words->entries[at], m_ownAnswer[at]);
    question.number = at + 1;
    return question;
}

SourceQuestion KvtmlReader::questionOf(const KvtmlEntry& entry, std::optional<std::size_t> own) const
{
    SourceQuestion question;
    question.line = entry.line;
    question.category = m_words->lessons[entry.lesson];
    const std::string& column = m_words->translationColumn;
    question.stem.text = column.empty() ? entry.word : column + " of: " + entry.word;
    question.answers.push_back({{entry.translation, TextFormat::Plain}, 100});
    question.orderMadeUp = true;

    const AnswerPool& pool = m_pools[entry.lesson];
    // This also guarantees that the search below ends: with three candidates besides the entry's
    // own, a free one remains for each draw.
    if (pool.answers.size() - (own ? 1 : 0) < wrongAnswers) {
        question.skip = skip_reason::fewDistractors;
        return question;
    }
    // Drawn from the whole lesson, not its neighbours; a drawn answer that is taken, or the
    // entry's own, gives way to the next free one.
    Draws draws(fnv1a(entry.translation, fnv1a(std::string_view("\0", 1), fnv1a(entry.word, 0xCBF29CE484222325u))));
    std::vector<std::size_t> chosen;
    while (chosen.size() < wrongAnswers) {
        std::size_t pick = draws.below(pool.answers.size());
        // An empty own equals no index. In a pool of four with own 3, a draw of 3 wraps round to
        // 0.
        while (pick == own || std::find(chosen.begin(), chosen.end(), pick) != chosen.end())
            pick = (pick + 1) % pool.answers.size();
        chosen.push_back(pick);
        question.answers.push_back({{pool.answers[pick], TextFormat::Plain}, 0});
    }
    return question;
}

} // namespace quiz::questions::import
