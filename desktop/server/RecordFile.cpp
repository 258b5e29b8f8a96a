/*
 * Stores the player's record as one JSON object and reads it back. A single list of members drives
 * both directions, and templates choose the form of a value by its type: plain values as they are,
 * containers and small records as arrays. Loading accepts a file only if every listed member is
 * there with the right type and the limits hold; otherwise it turns to the previous version and at
 * last to a new record. Saving writes a fresh file first and then moves it into place.
 */
#include "desktop/server/RecordFile.h"

#include "desktop/server/Files.h"

#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <tuple>

namespace desktop {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

// The upper limit for 64-bit numbers, which here are times; plain int values are limited by
// kMaxCount.
constexpr int64_t kLatestTime = int64_t{1} << 40;

// The members of the file, for reading and writing alike.
void forEachMember(auto& record, auto visit)
{
    // The names are the keys in the file, and parse refuses a file that lacks one of them. Adding
    // or renaming a member therefore makes files saved earlier unreadable.
    visit("highestStage", record.highestStage);
    visit("lastEpisode", record.lastEpisode);
    visit("gems", record.gems);
    visit("itemsUnlocked", record.itemsUnlocked);
    visit("items", record.items);
    visit("unlimitedItem", record.unlimitedItem);
    visit("unlimitedSince", record.unlimitedSince);
    visit("paymentIds", record.paymentIds);
    visit("purchases", record.purchases);
    visit("videosWatched", record.videosWatched);
    visit("getsNews", record.getsNews);
    visit("stampDue", record.stampDue);
    visit("stampsCollected", record.stampsCollected);
    visit("lastStampDate", record.lastStampDate);
    visit("gifts", record.gifts);
    visit("welcomeBackDue", record.welcomeBackDue);
    visit("offerType", record.offerType);
    visit("offerEnd", record.offerEnd);
    visit("social", record.social);
    visit("giftsFrom", record.giftsFrom);
    visit("requestsFrom", record.requestsFrom);
    visit("giftsSentTo", record.giftsSentTo);
    visit("requestsSentTo", record.requestsSentTo);
    visit("syncedPlays", record.syncedPlays);
    visit("syncedUses", record.syncedUses);
    visit("episodes", record.episodes);
    visit("stages", record.stages);
    visit("landmarks", record.landmarks);
}

// A small record is stored as the list of its fields.
auto fieldsOf(auto& value)
{
    // The type is told by a member that only it has; what is left is a pair from a map. The order
    // given here is the order in the file, so a stage reads [3,9000,1] for stars, score and plays.
    // The tie holds references, which lets read fill the fields through it.
    if constexpr (requires { value.stars; })
        return std::tie(value.stars, value.bestScore, value.playCount);
    else if constexpr (requires { value.arrival; })
        return std::tie(value.arrival, value.departure, value.rewardTier, value.rewardItem, value.rewardAmount);
    else if constexpr (requires { value.goods; })
        return std::tie(value.goods, value.title, value.description, value.type, value.claimed);
    else if constexpr (requires { value.category; })
        return std::tie(value.category, value.item, value.amount);
    else
        return std::tie(value.first, value.second);
}

template <class T>
void write(Writer& out, const T& value)
{
    // The order of the cases matters: bool is also an integral type, and a string is also a range.
    if constexpr (std::is_same_v<T, bool>) {
        out.Bool(value);
    } else if constexpr (std::is_integral_v<T>) {
        out.Int64(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        out.String(value.c_str());
    } else {
        out.StartArray();
        // A map yields pairs, which take the other branch by way of fieldsOf, so a purchase is
        // stored as ["code",2].
        if constexpr (std::ranges::range<T>) {
            for (const auto& element : value)
                write(out, element);
        } else {
            std::apply([&](const auto&... field) { (write(out, field), ...); }, fieldsOf(value));
        }
        out.EndArray();
    }
}

// Declared ahead because readList and read call each other for nested lists.
template <class T>
bool read(const rapidjson::Value& in, T& value);

template <class T>
bool readList(const rapidjson::Value& in, T& value)
{
    const rapidjson::Value* next = in.Begin();
    // Fails when the list has run out, so a fixed array or a record with too few values is
    // refused.
    const auto readNext = [&](auto& element) { return next != in.End() && read(*next++, element); };

    // Containers that can be cleared take as many elements as the file has. A map's own value type
    // has a constant key and cannot be read into, hence the plain pair.
    if constexpr (requires { value.clear(); }) {
        using Element = std::conditional_t < requires
        {
            typename T::mapped_type;
        }
        , std::pair<std::string, int>, typename T::value_type > ;
        // Drops the defaults of a new record, such as the sample friends, which would otherwise
        // come back after the player had dealt with them.
        value.clear();
        // The same element is used for each round, which works because a successful read
        // overwrites all of its fields. Inserting at the end suits vectors, sets and maps alike.
        for (Element element; next != in.End(); value.insert(value.end(), element)) {
            if (!readNext(element))
                return false;
        }
        return true;
    } else if constexpr (std::ranges::range<T>) {
        return std::ranges::all_of(value, readNext);
    } else {
        return std::apply([&](auto&... field) { return (readNext(field) && ...); }, fieldsOf(value));
    }
}

template <class T>
bool read(const rapidjson::Value& in, T& value)
{
    if constexpr (std::is_same_v<T, std::string>) {
        value = in.IsString() ? in.GetString() : "";
        return in.IsString();
    } else if constexpr (std::is_same_v<T, bool>) {
        value = in.IsTrue();
        return in.IsBool();
    } else if constexpr (std::is_integral_v<T>) {
        const int64_t most = std::is_same_v<T, int> ? PlayerRecord::kMaxCount : kLatestTime;
        // A number out of range is pulled to the nearest limit and still accepted, so -5 loads as
        // 0. Only a value that is no integer fails.
        value = static_cast<T>(in.IsInt64() ? std::clamp<int64_t>(in.GetInt64(), 0, most) : 0);
        return in.IsInt64();
    } else {
        return in.IsArray() && readList(in, value);
    }
}

// Checks what the general limits in read leave open. The furthest stage and city are used as
// indexes, and stars above the maximum would break the clamp in recordResult.
bool isPossible(const PlayerRecord& record)
{
    const auto hasPossibleStars = [](auto& stage) { return stage.stars <= PlayerRecord::kMaxStars; };
    return record.highestStage <= PlayerRecord::kStages && record.lastEpisode >= 1 &&
           record.lastEpisode <= PlayerRecord::kEpisodes && std::ranges::all_of(record.stages, hasPossibleStars) &&
           std::ranges::all_of(record.landmarks, hasPossibleStars);
}

std::optional<PlayerRecord> parse(const std::string& json)
{
    rapidjson::Document document;
    // The iterative parser does not recurse, so deep nesting in a file cannot use up the stack.
    if (document.Parse<rapidjson::kParseIterativeFlag>(json.c_str()).HasParseError() || !document.IsObject())
        return std::nullopt;

    PlayerRecord record;
    bool sound = true;
    forEachMember(record, [&](const char* name, auto& value) {
        // After the first failure nothing more is read. HasMember must come first, as looking up a
        // missing name is an error in RapidJSON.
        sound = sound && document.HasMember(name) && read(document[name], value);
    });
    return sound && isPossible(record) ? std::optional(record) : std::nullopt;
}

} // namespace

RecordFile::RecordFile(const std::string& folder) : m_Path(std::filesystem::path(folder) / "server.json")
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
}

PlayerRecord RecordFile::load() const
{
    for (const std::string& path : {m_Path, m_Path + ".previous"}) {
        if (const auto record = parse(readFile(path)))
            return *record;
        // Moving a bad file aside also protects the previous version: save renames the current
        // file over it, and would otherwise replace a good copy with a damaged one.
        std::rename(path.c_str(), (path + ".damaged").c_str());
    }
    return {};
}

bool RecordFile::save(const PlayerRecord& record) const
{
    rapidjson::StringBuffer json;
    Writer out(json);
    out.StartObject();
    forEachMember(record, [&](const char* name, const auto& value) {
        out.Key(name);
        write(out, value);
    });
    out.EndObject();

    const std::string fresh = m_Path + ".new";
    std::ofstream file(fresh, std::ios::binary);
    file << json.GetString();
    file.close();
    // Closing flushes the last data, so a full disk shows up here at the latest, before either
    // stored version has been touched.
    if (!file)
        return false;

    // A kill between the two steps leaves the previous version, which no answer has outdated yet.
    std::rename(m_Path.c_str(), (m_Path + ".previous").c_str());
    return std::rename(fresh.c_str(), m_Path.c_str()) == 0;
}

} // namespace desktop
