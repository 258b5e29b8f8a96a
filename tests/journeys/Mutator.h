#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

// Spoils answers, stage definitions, frame sheets and packs in the ways that data from outside can be wrong. Each
// Mutator follows from its seed alone, so it gives the same result on whichever thread it runs.
namespace mutation {

enum class Kind {
    FlipBytes,
    InsertBytes,
    DeleteBytes,
    ChangeType,
    DropMember,
    HugeNumber,
    NegativeNumber,
    HugeArray,
    DeepNesting,
    WrongLength,
    InvalidUtf8,
    ClimbingName, // a pack entry or a frame sheet's picture that names a place outside its folder
    OddName,
    OddEntryType,
    DropEntry,
    ManyEntries,
    DuplicateEntry,
    ClaimedSize,
};

// What has been spoiled, by kind and by what it was; any thread may add to it.
class Tally {
public:
    void add(Kind kind, const std::string& what, std::size_t size);
    int total() const;
    // The latest few, oldest first: kind, what and the size that came of it.
    std::string latest() const;
    // One line for each kind and for each thing spoiled, with its count.
    std::string summary() const;

private:
    mutable std::mutex m_Mutex;
    std::map<std::string, int> m_ByKind;
    std::map<std::string, int> m_ByWhat;
    std::deque<std::string> m_Latest;
};

// The entries of a zip, and a zip of entries, stored uncompressed in the order given.
struct ZipEntry {
    std::string name;
    std::string bytes;
    unsigned mode = 0100644; // the type and permissions, as in stat
};
std::vector<ZipEntry> entriesOf(const std::string& zip);
std::string zipOf(const std::vector<ZipEntry>& entries);

// Every name that a spoiled pack entry or sheet gives to a place outside its folder begins with this.
inline constexpr char kEscapee[] = "escaped-";

class Mutator {
public:
    // `outside` is a folder that the game must never write to; climbing names aim at it.
    Mutator(unsigned seed, std::shared_ptr<Tally> tally, std::string outside = "/nonexistent");

    // One to three changes of any kind that fits JSON text; `what` names it in the tally.
    std::string json(const std::string& text, const std::string& what);
    // Of any bytes.
    std::string bytes(std::string bytes, const std::string& what);
    std::string frameSheet(std::string xml, const std::string& what);
    // A zip: its entries, their names, kinds and sizes, or its bytes. A sheet or a picture inside is spoiled as such.
    std::string pack(const std::string& zip, const std::string& what);
    // The text beside the packs that names their version.
    std::string versionText(const std::string& text, const std::string& what);

private:
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(m_Random); }
    template <class T>
    const T& anyOf(const std::vector<T>& choices)
    {
        return choices[between(0, static_cast<int>(choices.size()) - 1)];
    }
    std::string count(Kind kind, const std::string& what, std::string result);

    std::string jsonOnce(const std::string& text, Kind kind);
    std::string climbingName();
    std::string invalidUtf8();
    std::string hugeNumberText();
    std::string negativeNumberText();
    std::string spoiledEntries(std::vector<ZipEntry> entries, const std::string& what);

    std::mt19937 m_Random;
    std::shared_ptr<Tally> m_Tally;
    const std::string m_Outside;
};

} // namespace mutation
