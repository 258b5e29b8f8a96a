#include "Mutator.h"

#include "util/JsonUtil.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace mutation {
namespace {

using velmora::JsonDocument;
using velmora::JsonUtil;
using velmora::JsonValue;

constexpr const char* kKindNames[] = {
    "flipped bytes",    "inserted bytes",  "deleted bytes",   "changed types", "dropped members",   "huge numbers",
    "negative numbers", "huge arrays",     "deep nesting",    "wrong lengths", "invalid UTF-8",     "climbing names",
    "odd names",        "odd entry types", "dropped entries", "many entries",  "duplicate entries", "claimed sizes",
};

// Stands for a value that is written in as text after the rest: nesting and long arrays are too big for the tree.
constexpr char kMarker[] = "\x01marker";
constexpr char kWrittenMarker[] = "\"\\u0001marker\"";

// Far more than the game would ever get, and small enough for the sanitizers.
constexpr std::size_t kLargestText = 4 << 20;

struct Spot {
    JsonValue* value;
    JsonValue* parent;
};

void collect(JsonValue& value, JsonValue* parent, std::vector<Spot>& spots)
{
    spots.push_back({&value, parent});
    if (value.IsObject())
        for (auto& member : value.GetObject())
            collect(member.value, &value, spots);
    else if (value.IsArray())
        for (JsonValue& element : value.GetArray())
            collect(element, &value, spots);
}

void drop(const Spot& spot)
{
    if (spot.parent->IsObject()) {
        for (auto member = spot.parent->MemberBegin(); member != spot.parent->MemberEnd(); ++member)
            if (&member->value == spot.value)
                return void(spot.parent->EraseMember(member));
    } else {
        spot.parent->Erase(spot.value);
    }
}

std::string nested(int depth, bool arrays)
{
    std::string text;
    text.reserve(depth * 6 + 1);
    for (int level = 0; level < depth; ++level)
        text += arrays ? "[" : "{\"a\":";
    text += "1";
    text.append(depth, arrays ? ']' : '}');
    return text;
}

std::string repeated(const std::string& element, int times)
{
    const int fitting = static_cast<int>(std::min<std::size_t>(times, kLargestText / (element.size() + 1)));
    std::string text = "[";
    for (int index = 0; index < fitting; ++index)
        text.append(index ? "," : "").append(element);
    return text + "]";
}

// Each of the places in a text where `opening` starts something, as far as `closing`.
std::vector<std::pair<std::size_t, std::size_t>> spansOf(const std::string& text, const std::string& opening,
                                                         const std::string& closing)
{
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    for (std::size_t at = text.find(opening); at != text.npos; at = text.find(opening, at + 1))
        if (const std::size_t end = text.find(closing, at + opening.size()); end != text.npos)
            spans.emplace_back(at, end + closing.size() - at);
    return spans;
}

} // namespace

void Tally::add(Kind kind, const std::string& what, std::size_t size)
{
    constexpr std::size_t kLatestKept = 20;
    const std::lock_guard lock(m_Mutex);
    ++m_ByKind[kKindNames[static_cast<int>(kind)]];
    ++m_ByWhat[what];
    m_Latest.push_back(fmt::format("{} of {}, giving {} bytes", kKindNames[static_cast<int>(kind)], what, size));
    if (m_Latest.size() > kLatestKept)
        m_Latest.pop_front();
}

std::string Tally::latest() const
{
    const std::lock_guard lock(m_Mutex);
    std::string text;
    for (const std::string& line : m_Latest)
        text += "  " + line + "\n";
    return text;
}

int Tally::total() const
{
    const std::lock_guard lock(m_Mutex);
    int sum = 0;
    for (const auto& [kind, count] : m_ByKind)
        sum += count;
    return sum;
}

std::string Tally::summary() const
{
    const std::lock_guard lock(m_Mutex);
    std::string text;
    for (const auto& [kind, count] : m_ByKind)
        text += fmt::format("  {:>6} {}\n", count, kind);
    text += "of which\n";
    for (const auto& [what, count] : m_ByWhat)
        text += fmt::format("  {:>6} {}\n", count, what);
    return text;
}

Mutator::Mutator(unsigned seed, std::shared_ptr<Tally> tally, std::string outside)
    : m_Random(seed), m_Tally(std::move(tally)), m_Outside(std::move(outside))
{
}

std::string Mutator::count(Kind kind, const std::string& what, std::string result)
{
    m_Tally->add(kind, what, result.size());
    return result;
}

std::string Mutator::json(const std::string& text, const std::string& what)
{
    std::string spoiled = text;
    for (int changes = between(1, 3); changes > 0; --changes) {
        const bool parses = !JsonUtil::parse(spoiled).IsNull();
        const auto kind =
            static_cast<Kind>(between(0, static_cast<int>(parses ? Kind::InvalidUtf8 : Kind::DeleteBytes)));
        spoiled = kind <= Kind::DeleteBytes ? bytes(spoiled, what) : count(kind, what, jsonOnce(spoiled, kind));
    }
    return spoiled;
}

std::string Mutator::jsonOnce(const std::string& text, Kind kind)
{
    JsonDocument document = JsonUtil::parse(text);
    auto& allocator = document.GetAllocator();
    std::vector<Spot> spots;
    collect(document, nullptr, spots);
    const bool hasParent = spots.size() > 1;
    const Spot spot = spots[between(hasParent && kind == Kind::DropMember ? 1 : 0, static_cast<int>(spots.size()) - 1)];
    JsonValue& value = *spot.value;

    std::string insert; // what takes the marker's place
    switch (kind) {
    case Kind::ChangeType:
        switch (between(0, 6)) {
        case 0:
            value.SetString(value.IsString() ? "" : "1", allocator);
            break;
        case 1:
            value.IsInt() ? value.SetDouble(0.5) : value.SetInt(1);
            break;
        case 2:
            value.SetBool(!value.IsTrue());
            break;
        case 3:
            value.SetNull();
            break;
        case 4:
            value.IsObject() ? value.SetArray() : value.SetObject();
            break;
        case 5:
            value.IsArray() ? value.SetObject() : value.SetArray();
            break;
        default:
            value.SetString(JsonUtil::write(value), allocator); // an object or number as its text
        }
        break;
    case Kind::DropMember:
        if (hasParent)
            drop(spot);
        else
            value.SetObject();
        break;
    case Kind::HugeNumber:
    case Kind::NegativeNumber: {
        const bool huge = kind == Kind::HugeNumber;
        if (value.IsString() || between(0, 3) == 0) {
            value.SetString(huge ? hugeNumberText() : negativeNumberText(), allocator);
            break;
        }
        switch (between(0, 3)) {
        case 0:
            value.SetInt(huge ? INT32_MAX : INT32_MIN);
            break;
        case 1:
            huge ? value.SetUint64(UINT64_MAX) : value.SetInt64(INT64_MIN);
            break;
        case 2:
            value.SetInt64(huge ? int64_t{INT32_MAX} + 1 : int64_t{INT32_MIN} - 1);
            break;
        default:
            value.SetDouble(huge ? 1e300 : -1e300);
        }
        break;
    }
    case Kind::HugeArray:
        insert = repeated(value.IsArray() && !value.Empty() ? JsonUtil::write(value[0]) : JsonUtil::write(value),
                          anyOf<int>({1000, 20'000, 200'000}));
        value.SetString(kMarker, allocator);
        break;
    case Kind::DeepNesting:
        insert = nested(anyOf<int>({JsonUtil::kMaxDepth - 2, JsonUtil::kMaxDepth, 1000, 200'000}), between(0, 1));
        value.SetString(kMarker, allocator);
        break;
    case Kind::WrongLength:
        if (value.IsArray() && !value.Empty()) {
            if (between(0, 1) == 0)
                value.Erase(value.Begin() + between(0, static_cast<int>(value.Size()) - 1), value.End());
            else
                value.PushBack(JsonValue(value[value.Size() - 1], allocator), allocator);
        } else if (value.IsObject() && value.MemberCount() > 0) {
            value.RemoveAllMembers();
        } else {
            const std::string filler(anyOf<int>({0, 1, 5000, 1'000'000}), value.IsString() ? 'x' : '9');
            value.SetString(filler, allocator);
        }
        break;
    default: { // InvalidUtf8: into a text, or a member's name
        std::vector<JsonValue*> texts;
        for (const Spot& each : spots) {
            if (each.value->IsString())
                texts.push_back(each.value);
            if (each.value->IsObject())
                for (auto& member : each.value->GetObject())
                    texts.push_back(&member.name);
        }
        if (texts.empty())
            texts.push_back(&value);
        JsonValue& chosen = *anyOf(texts);
        std::string bytes = chosen.IsString() ? std::string(chosen.GetString(), chosen.GetStringLength()) : "";
        bytes.insert(between(0, static_cast<int>(bytes.size())), invalidUtf8());
        chosen.SetString(bytes, allocator);
    }
    }

    std::string written = JsonUtil::write(document);
    if (const std::size_t at = written.find(kWrittenMarker); at != written.npos)
        written.replace(at, sizeof kWrittenMarker - 1, insert);
    return written;
}

std::string Mutator::bytes(std::string bytes, const std::string& what)
{
    constexpr char kTelling[] = "{}[]\",:\\<>/0-9e.\0\xff";
    const auto kind =
        static_cast<Kind>(between(0, static_cast<int>(bytes.empty() ? Kind::InsertBytes : Kind::DeleteBytes)));
    const auto anywhere = [&] { return static_cast<std::size_t>(between(0, static_cast<int>(bytes.size()))); };
    switch (kind) {
    case Kind::FlipBytes:
        for (int flips = between(1, 8); flips > 0 && !bytes.empty(); --flips)
            bytes[between(0, static_cast<int>(bytes.size()) - 1)] ^= static_cast<char>(1 << between(0, 7));
        break;
    case Kind::InsertBytes: {
        std::string inserted;
        for (int count = between(1, 16); count > 0; --count)
            inserted += between(0, 1) ? kTelling[between(0, sizeof kTelling - 2)] : static_cast<char>(between(0, 255));
        bytes.insert(anywhere(), inserted);
        break;
    }
    default: {
        const std::size_t from = anywhere();
        bytes.erase(from, between(1, between(0, 3) ? 64 : static_cast<int>(bytes.size())));
    }
    }
    return count(kind, what, std::move(bytes));
}

std::string Mutator::frameSheet(std::string xml, const std::string& what)
{
    const auto kind = static_cast<Kind>(between(0, static_cast<int>(Kind::ClimbingName)));
    const auto rects = spansOf(xml, "<string>{{", "</string>");
    const auto keys = spansOf(xml, "<key>", "</key>");
    const auto frames = spansOf(xml, "<key>0", "</dict>");
    const std::size_t framesStart = xml.find("<dict>", xml.find("<key>frames</key>"));
    if (rects.empty() || keys.empty() || frames.empty() || framesStart == xml.npos)
        return bytes(std::move(xml), what);

    const auto replaceRect = [&](const std::string& rect) {
        const auto [at, length] = anyOf(rects);
        xml.replace(at, length, "<string>" + rect + "</string>");
    };
    switch (kind) {
    case Kind::ChangeType: {
        const auto [at, length] = anyOf(rects);
        xml.replace(at, length, anyOf<std::string>({"<integer>72</integer>", "<dict/>", "<true/>", "<array/>"}));
        break;
    }
    case Kind::DropMember: {
        const auto [at, length] = anyOf(keys);
        xml.erase(at, length);
        break;
    }
    case Kind::HugeNumber:
        replaceRect(anyOf<std::string>({"{{2,2},{99999999,72}}", "{{2147483647,2},{72,72}}", "{{2,2},{1e30,1e30}}",
                                        "{{inf,2},{72,nan}}", "{{2,2},{72,3.4e39}}"}));
        break;
    case Kind::NegativeNumber:
        replaceRect(anyOf<std::string>(
            {"{{-72,2},{72,72}}", "{{2,2},{-72,72}}", "{{-2147483648,2},{72,72}}", "{{2,2},{72,-1e30}}"}));
        break;
    case Kind::HugeArray: {
        const auto [at, length] = anyOf(frames);
        const std::string frame = xml.substr(at, length);
        std::string copies;
        const int copiesWanted = anyOf<int>({1000, 20'000});
        for (int index = 0; index < copiesWanted; ++index)
            copies += fmt::format("<key>01/copy{}.png</key>", index) + frame.substr(frame.find("</key>") + 6);
        xml.insert(at, copies);
        break;
    }
    case Kind::DeepNesting: {
        const int depth = anyOf<int>({100, 10'000, 200'000});
        std::string nesting;
        for (int level = 0; level < depth; ++level)
            nesting += "<dict><key>a</key>";
        for (int level = 0; level < depth; ++level)
            nesting += "</dict>";
        xml.insert(framesStart + 6, "<key>deep</key>" + nesting);
        break;
    }
    case Kind::WrongLength:
        if (between(0, 1) == 0)
            replaceRect(anyOf<std::string>({"", "{{2,2},{72}}", "{{2,2},{72,72},{5,5}}", "{{", "{{2,2},{0,0}}"}));
        else
            xml.resize(between(0, static_cast<int>(xml.size()) - 1));
        break;
    case Kind::InvalidUtf8: {
        const auto [at, length] = anyOf(keys);
        xml.insert(at + 5 + between(0, static_cast<int>(length) - 11), invalidUtf8());
        break;
    }
    case Kind::ClimbingName: {
        const std::size_t picture = xml.find("spot.png</string>");
        const std::string name = anyOf<std::string>({climbingName() + ".png", m_Outside + "/" + kEscapee + "sheet.png",
                                                     "bg_01.jpg", "missing.png", std::string(5000, 'a') + ".png"});
        if (picture != xml.npos)
            xml.replace(picture, 8, name);
        else
            xml.insert(framesStart,
                       "<key>metadata</key><dict><key>textureFileName</key><string>" + name + "</string></dict>");
        break;
    }
    default:
        return bytes(std::move(xml), what);
    }
    return count(kind, what, std::move(xml));
}

std::string Mutator::climbingName()
{
    // From the folder that a pack is unpacked in, seven levels up reach the folder around the data folder, and no
    // further.
    std::string name = anyOf<std::string>({"", "002/", "002/0021/"});
    const int levels = between(1, 7) + static_cast<int>(std::ranges::count(name, '/'));
    for (int level = 0; level < levels; ++level)
        name += between(0, 3) ? "../" : "./../";
    return name + kEscapee + std::to_string(between(0, 999));
}

std::string Mutator::invalidUtf8()
{
    return anyOf<std::string>({"\xff", "\xc3", "\xe2\x82", "\xed\xa0\x80", "\xc0\xaf", "\xf8\x88\x80\x80\x80",
                               std::string("\0", 1), "\xef\xbb\xbf", "\xf4\x90\x80\x80"});
}

std::string Mutator::hugeNumberText()
{
    return anyOf<std::string>(
        {"2147483647", "2147483648", "99999999999999999999999", "1e300", "4294967296", "9223372036854775808"});
}

std::string Mutator::negativeNumberText()
{
    return anyOf<std::string>({"-1", "-2147483648", "-2147483649", "-99999999999999999999", "-0", "-1e300"});
}

std::string Mutator::versionText(const std::string& text, const std::string& what)
{
    const auto kind = static_cast<Kind>(between(0, static_cast<int>(Kind::ClimbingName)));
    switch (kind) {
    case Kind::WrongLength:
        return count(kind, what, anyOf<std::string>({"", " \r\n\t", std::string(5000, '9'), text + text}));
    case Kind::InvalidUtf8:
        return count(kind, what, text + invalidUtf8());
    case Kind::HugeNumber:
        return count(kind, what, hugeNumberText());
    case Kind::NegativeNumber:
        return count(kind, what, negativeNumberText());
    case Kind::ClimbingName:
        return count(kind, what, climbingName());
    default:
        return bytes(text, what);
    }
}

std::string Mutator::pack(const std::string& zip, const std::string& what)
{
    std::vector<ZipEntry> entries = entriesOf(zip);
    if (entries.empty() || between(0, 5) == 0)
        return bytes(zip, what);
    return spoiledEntries(std::move(entries), what);
}

std::string Mutator::spoiledEntries(std::vector<ZipEntry> entries, const std::string& what)
{
    const auto kind =
        static_cast<Kind>(between(static_cast<int>(Kind::ClimbingName), static_cast<int>(Kind::ClaimedSize) + 1));
    ZipEntry& entry = entries[between(0, static_cast<int>(entries.size()) - 1)];
    switch (kind) {
    case Kind::ClimbingName:
        entry.name = anyOf<std::string>({climbingName(), m_Outside + "/" + kEscapee + "absolute",
                                         "..\\..\\..\\" + std::string(kEscapee) + "backslash"});
        break;
    case Kind::OddName:
        entry.name = anyOf<std::string>({"./" + entry.name, "002//0021/" + entry.name.substr(entry.name.rfind('/') + 1),
                                         entry.name + "/", std::string(5000, 'a'), entry.name + invalidUtf8(), "/",
                                         "002/0021/../0022/spot.plist"});
        break;
    case Kind::OddEntryType:
        entry.mode = anyOf<unsigned>({0120777, 0010644, 0020644, 0060644, 0140644, 0040755});
        if (S_ISLNK(entry.mode))
            entry.bytes = anyOf<std::string>({"/etc/passwd", m_Outside, "../../../../.."});
        break;
    case Kind::DropEntry:
        entries.erase(entries.begin() + (&entry - entries.data()));
        break;
    case Kind::ManyEntries:
        for (int index = anyOf<int>({500, 10'001}); index > 0; --index)
            entries.push_back({fmt::format("002/many/{}", index), ""});
        break;
    case Kind::DuplicateEntry: {
        // A zip cannot be made with a name twice, so the second one is renamed afterwards in place.
        ZipEntry twin{entry.name,
                      anyOf<std::string>({"", "not what it was", entry.bytes.substr(0, entry.bytes.size() / 2)})};
        twin.name.back() = '\x01';
        const std::string placeholder = twin.name;
        const std::string name = entry.name;
        entries.push_back(std::move(twin));
        std::string zip = zipOf(entries);
        for (std::size_t at = zip.find(placeholder); at != zip.npos; at = zip.find(placeholder, at + 1))
            zip.replace(at, name.size(), name);
        return count(kind, what, zip);
    }
    case Kind::ClaimedSize: {
        // Written in both headers: the central directory's sizes at 20 and 24, the local header's at 18 and 22.
        std::string zip = zipOf(entries);
        const auto records = spansOf(zip, "PK\1\2", "PK");
        if (records.empty())
            return count(kind, what, zip);
        const std::size_t at = anyOf(records).first + anyOf<std::size_t>({20, 24});
        const auto claim = anyOf<std::uint32_t>({0, 1, 4096, 70 << 20, 0x7fffffff, 0xffffffff});
        std::memcpy(zip.data() + at, &claim, sizeof claim);
        return count(kind, what, zip);
    }
    default: // one entry's own bytes
        if (entry.name.ends_with(".plist"))
            entry.bytes = frameSheet(entry.bytes, what + " sheet");
        else
            entry.bytes = bytes(entry.bytes, what + " picture");
        return zipOf(entries);
    }
    return count(kind, what, zipOf(entries));
}

std::vector<ZipEntry> entriesOf(const std::string& zip)
{
    std::vector<ZipEntry> entries;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(zip.data(), zip.size(), 0, &error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        zip_source_free(source);
        return entries;
    }
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t stat;
        zip_stat_index(archive, index, 0, &stat);
        ZipEntry& entry = entries.emplace_back(ZipEntry{stat.name, std::string(stat.size, '\0')});
        zip_file_t* file = zip_fopen_index(archive, index, 0);
        zip_fread(file, entry.bytes.data(), stat.size);
        zip_fclose(file);
    }
    zip_discard(archive);
    return entries;
}

std::string zipOf(const std::vector<ZipEntry>& entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const ZipEntry& entry : entries) {
        zip_source_t* bytes = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), bytes, ZIP_FL_ENC_RAW);
        if (index < 0) {
            zip_source_free(bytes);
            continue;
        }
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, entry.mode << 16);
    }
    zip_close(archive);

    std::string zip;
    zip_stat_t stat;
    if (zip_source_stat(buffer, &stat) == 0 && zip_source_open(buffer) == 0) {
        zip.resize(stat.size);
        zip.resize(std::max<zip_int64_t>(zip_source_read(buffer, zip.data(), stat.size), 0));
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    return zip;
}

} // namespace mutation
