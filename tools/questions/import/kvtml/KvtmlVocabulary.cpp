/*
 * Turns a stream of XML events into a vocabulary. A stack with one part for each open element says
 * what an element means under its parent, and text goes to the string that the top part selects.
 * Entries, containers and listings are gathered while the stream runs; which lesson an entry
 * belongs to is settled after the end, so lessons may stand before or after the entries they list.
 * The steps for both versions run on every file, and the one whose elements are absent adds
 * nothing.
 */
#include "KvtmlVocabulary.h"

#include "XmlSpace.h"
#include "XmlStream.h"

#include <charconv>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace quiz::questions::import {
namespace {

// Far past any real vocabulary, and what bounds the memory a hostile file takes: entries, lessons
// and listings together, and the bytes of their text.
constexpr std::size_t partLimit = 1'000'000;
constexpr std::size_t textLimit = 64 * 1024 * 1024;

std::string trimmed(std::string_view text) { return std::string(withoutXmlSpace(text)); }

// A missing, empty, overflowing or partly numeric attribute gives nullopt: " 12 " is 12, while
// "12a" and "+12" are nothing.
template <class Number> std::optional<Number> numberIn(std::optional<std::string_view> attribute)
{
    const std::string text = trimmed(attribute.value_or(""));
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// Reads both versions, told apart by their elements rather than by a version attribute a file
// may lack: KVTML 2 (<identifiers>, <entries><entry id><translation id><text>, and <lessons> of
// nested <container>s that list <entry id>s) and KVTML 1 (<e m="lesson"><o>word</o>
// <t>translation</t></e>, lessons named by <lesson><desc no="N">).
class KvtmlLoader final : private XmlEvents {
public:
    KvtmlLoader(std::streambuf& bytes, Encoding encoding) : m_stream(bytes, encoding, *this) {}

    // The order matters: finished() creates lessons[0], and the containers must come right after
    // it, because their lesson index is the container's index plus one. It moves the entries out,
    // so a loader serves for one load.
    KvtmlVocabulary load()
    {
        while (m_stream.read()) {
        }
        KvtmlVocabulary words = finished();
        lessonsFromContainers(words);
        lessonsFromNumbers(words);
        return words;
    }

private:
    // Other stands for an element whose text is dropped. Below the top element it hides its whole
    // subtree, since the children of an Other are Other too.
    enum class Part {
        Other,
        Identifiers, Identifier, IdentifierName,
        Entries, Entry, Translation, TranslationText,
        Lessons, Container, ContainerName,
        LessonNames, LessonName, Expression, Word, Translated,   // KVTML 1
    };
    // The parent is an index into m_containers and is smaller than the container's own, so walking
    // up the parents ends.
    struct Container {
        std::optional<std::size_t> parent;
        std::string name;
    };
    struct Listing {   // a lesson listing an entry
        std::size_t container;
        long entryId;
    };

    // Every element pushes one part, even an ignored one, so that endElement() can pop one without
    // looking at the name.
    void startElement(std::string_view name, const XmlAttributes& attributes) override
    {
        m_parts.push_back(partOf(name, attributes));
    }

    // A container sits on two stacks; popping both together keeps the back of m_openContainers the
    // innermost open one.
    void endElement(std::string_view) override
    {
        if (m_parts.back() == Part::Container)
            m_openContainers.pop_back();
        m_parts.pop_back();
    }

    void characters(std::string_view text) override
    {
        std::string* target = textTarget();
        if (!target)
            return;
        // Text that nobody keeps has returned above and does not count. The check stands before
        // the append, so the stored text stays within the limit.
        m_textBytes += text.size();
        if (m_textBytes > textLimit)
            throw SourceError(m_stream.line(), m_stream.column(),
                              "more than 64 MiB of text; this is no vocabulary the game can take");
        *target += text;
    }

    // Classifies the element by its parent, which is still the top of the stack, as the new part
    // is pushed after this returns. It also has effects: it starts entries and containers and
    // notes the ids that textTarget() looks at later.
    Part partOf(std::string_view name, const XmlAttributes& attributes)
    {
        if (m_parts.empty()) {
            if (name != "kvtml")
                throw SourceError(m_stream.line(), m_stream.column(),
                                  "the top element is <" + std::string(name) +
                                      ">, not <kvtml>: this is no KDE vocabulary file");
            return Part::Other;
        }
        // The top element is itself an Other, so without this test its children would fall to the
        // default below and nothing would be read.
        if (m_parts.size() == 1)
            return topPart(name, attributes);
        switch (m_parts.back()) {
        case Part::Identifiers:
            if (name != "identifier")
                break;
            // Without a usable id this is empty, which equals no column number, so the name is
            // dropped.
            m_identifier = numberIn<long>(attributes.value("id"));
            return Part::Identifier;
        case Part::Identifier:
            return name == "name" ? Part::IdentifierName : Part::Other;
        case Part::Entries:
            if (name != "entry")
                break;
            beginEntry(numberIn<long>(attributes.value("id")));
            return Part::Entry;
        case Part::Entry:
            if (name != "translation")
                break;
            m_translation = numberIn<long>(attributes.value("id"));
            return Part::Translation;
        case Part::Translation:
            return name == "text" ? Part::TranslationText : Part::Other;
        case Part::Lessons:
        case Part::Container:
            return containerPart(name, attributes);
        case Part::LessonNames:
            if (name != "desc")
                break;
            holdOneMore();
            // Number 0 collects descriptions without a usable number; no entry can refer to it,
            // since topPart() notes positive lesson numbers alone.
            m_lessonNumber = numberIn<long>(attributes.value("no")).value_or(0);
            return Part::LessonName;
        case Part::Expression:
            if (name == "o")
                return Part::Word;
            if (name == "t" && !std::exchange(m_translated, true))   // later columns are not asked
                return Part::Translated;
            break;
        default:
            break;
        }
        return Part::Other;
    }

    Part topPart(std::string_view name, const XmlAttributes& attributes)
    {
        if (name == "identifiers")
            return Part::Identifiers;
        if (name == "entries")
            return Part::Entries;
        if (name == "lessons")
            return Part::Lessons;
        if (name == "lesson")
            return Part::LessonNames;
        if (name != "e")
            return Part::Other;
        // A KVTML 1 entry has no id, so no container listing can reach it.
        beginEntry(std::nullopt);
        const long lesson = numberIn<long>(attributes.value("m")).value_or(0);
        // The entry just begun is the last one. Without a positive number it is not noted here and
        // stays in lesson 0.
        if (lesson > 0)
            m_numbered.push_back({m_words.entries.size() - 1, lesson});
        m_translated = false;
        return Part::Expression;
    }

    // Serves <lessons> and <container> alike. A <name> or <entry> directly under <lessons> belongs
    // to no container and is ignored.
    Part containerPart(std::string_view name, const XmlAttributes& attributes)
    {
        const bool inContainer = m_parts.back() == Part::Container;
        if (name == "container") {
            holdOneMore();
            m_containers.push_back({inContainer ? std::optional(m_openContainers.back()) : std::nullopt, {}});
            m_openContainers.push_back(m_containers.size() - 1);
            return Part::Container;
        }
        if (inContainer && name == "name")
            return Part::ContainerName;
        if (inContainer && name == "entry")
            if (const std::optional<long> id = numberIn<long>(attributes.value("id"))) {
                // The id is kept unresolved, as the entry it names may not have been read yet.
                holdOneMore();
                m_listings.push_back({m_openContainers.back(), *id});
            }
        return Part::Other;
    }

    // Called before each entry, container, listing or <desc> is stored, so one count bounds them
    // together.
    void holdOneMore()
    {
        if (++m_held > partLimit)
            throw SourceError(m_stream.line(), m_stream.column(),
                              "more than 1000000 entries, lessons and lesson listings; this is no vocabulary the "
                              "game can take");
    }

    void beginEntry(std::optional<long> id)
    {
        holdOneMore();
        if (id) {
            // The size is the index the entry is about to get, so this must come before the push
            // below.
            const auto [known, added] = m_entryIds.try_emplace(*id, m_words.entries.size());
            if (!added)
                throw SourceError(m_stream.line(), m_stream.column(),
                                  "a second entry with id " + std::to_string(*id) + " (the first is on line " +
                                      std::to_string(m_words.entries[known->second].line) +
                                      "): the lessons cannot tell them apart");
        }
        m_words.entries.push_back({m_stream.line(), {}, {}, 0});
    }

    // Gives the string that text in the innermost element is added to, or null to drop it. The
    // back() of the entries is the open entry, because beginEntry() ran when its element started.
    // The pointer is for immediate use: the next entry or container may move the strings.
    std::string* textTarget()
    {
        switch (m_parts.back()) {
        case Part::IdentifierName:
            return m_identifier == 1 ? &m_words.translationColumn : nullptr;
        case Part::TranslationText:
            if (m_translation == 0)
                return &m_words.entries.back().word;
            return m_translation == 1 ? &m_words.entries.back().translation : nullptr;
        case Part::ContainerName:
            return &m_containers[m_openContainers.back()].name;
        case Part::LessonName:
            return &m_lessonNames[m_lessonNumber];
        case Part::Word:
            return &m_words.entries.back().word;
        case Part::Translated:
            return &m_words.entries.back().translation;
        default:
            return nullptr;
        }
    }

    // Walks from the container outwards, putting each name in front. Unnamed containers leave no
    // stray slash: "Unit 1", "" and "Animals" nested in that order give "Unit 1/Animals".
    std::string pathOf(std::size_t container) const
    {
        std::string path;
        for (std::optional<std::size_t> at = container; at; at = m_containers[*at].parent) {
            const std::string name = trimmed(m_containers[*at].name);
            if (!name.empty())
                path = name + (path.empty() ? "" : "/") + path;
        }
        return path;
    }

    void lessonsFromContainers(KvtmlVocabulary& words) const
    {
        // Each container gets a lesson, even an empty one, which keeps container i at lessons[i +
        // 1].
        for (std::size_t container = 0; container < m_containers.size(); ++container)
            words.lessons.push_back(pathOf(container));
        for (const Listing& listing : m_listings) {
            const auto known = m_entryIds.find(listing.entryId);
            // Lesson 0 means not yet placed, so the first listing in file order wins. Ids that no
            // entry has are passed over.
            if (known != m_entryIds.end() && words.entries[known->second].lesson == 0)
                words.entries[known->second].lesson = listing.container + 1;
        }
    }

    // KVTML 1 numbers its lessons from 1, and an entry may name one that no <desc> describes.
    void lessonsFromNumbers(KvtmlVocabulary& words) const
    {
        // Lessons are appended in the order entries first use them: with one lesson present, the
        // numbers 5, 2, 5 get the indexes 1, 2, 1. A described lesson without entries is not
        // added.
        std::unordered_map<long, std::size_t> indexOf;
        for (const auto& [entry, number] : m_numbered) {
            const auto [index, added] = indexOf.try_emplace(number, words.lessons.size());
            if (added) {
                const auto named = m_lessonNames.find(number);
                words.lessons.push_back(named == m_lessonNames.end() ? "" : trimmed(named->second));
            }
            words.entries[entry].lesson = index->second;
        }
    }

    // Trimming waits until here because text may have been appended in several pieces, and a blank
    // at the edge of a piece can lie inside the whole.
    KvtmlVocabulary finished()
    {
        KvtmlVocabulary words = std::move(m_words);
        words.translationColumn = trimmed(words.translationColumn);
        words.lessons.assign(1, "");
        for (KvtmlEntry& entry : words.entries) {
            entry.word = trimmed(entry.word);
            entry.translation = trimmed(entry.translation);
        }
        return words;
    }

    // Declared first, so it is given a reference to this object before the members below are
    // built; no event may arrive before load() reads.
    XmlStream m_stream;
    std::vector<Part> m_parts;   // one for each open element
    KvtmlVocabulary m_words;
    std::optional<long> m_identifier;    // of the open <identifier>
    std::optional<long> m_translation;   // of the open <translation>
    bool m_translated = false;           // the open <e> has had its <t>
    std::unordered_map<long, std::size_t> m_entryIds;
    std::vector<Container> m_containers;
    // Indexes rather than pointers, since m_containers may move its elements as it grows.
    std::vector<std::size_t> m_openContainers;
    std::vector<Listing> m_listings;
    std::vector<std::pair<std::size_t, long>> m_numbered;   // KVTML 1: an entry and its lesson's number
    std::map<long, std::string> m_lessonNames;              // KVTML 1, by number
    long m_lessonNumber = 0;                                // of the open <desc>
    std::size_t m_held = 0;        // entries, lessons and listings, for partLimit
    std::size_t m_textBytes = 0;   // for textLimit
};

} // namespace

KvtmlVocabulary readKvtmlVocabulary(std::streambuf& bytes, Encoding encoding)
{
    return KvtmlLoader(bytes, encoding).load();
}

} // namespace quiz::questions::import
