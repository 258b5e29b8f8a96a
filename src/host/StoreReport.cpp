/*
 * Keeps store reports in numbered settings as "||"-joined text. Each change reads the whole run of
 * settings, edits it in memory and writes it back, so the numbering never has a gap. A gap would
 * matter, since reading stops at the first empty setting.
 */
#include "host/StoreReport.h"

#include "engine/io/Settings.h"
#include "util/Engine.h"
#include "util/StringUtil.h"

namespace velmora {
namespace {

// The newest report is "payment_info"; earlier ones move on to "payment_info_1" and so on, up to an empty setting.
std::string settingName(std::size_t age)
{
    return age == 0 ? "payment_info" : fmt::format("payment_info_{}", age);
}

std::vector<std::string> readNewestFirst()
{
    std::vector<std::string> texts;
    for (std::string text; !(text = settings().getString(settingName(texts.size()))).empty();)
        texts.push_back(text);
    return texts;
}

void writeNewestFirst(const std::vector<std::string>& texts)
{
    for (std::size_t age = 0; age < texts.size(); ++age)
        settings().setString(settingName(age), texts[age]);
    // Marks the new end. When three reports shrink to two, "payment_info_2" still holds an old
    // text that would otherwise be read again.
    settings().setString(settingName(texts.size()), "");
    settings().flush();
}

std::string textOf(const StoreReport& report)
{
    return fmt::format("{}||{}||{}||{}||{}", report.orderId, report.payload, report.signature, report.token,
                       report.productId);
}

} // namespace

std::vector<StoreReport> StoreReport::loadAll()
{
    std::vector<StoreReport> reports;
    for (const std::string& text : readNewestFirst()) {
        // Texts that don't split into exactly five pieces are passed over. Inserting at the front
        // turns newest first into oldest first.
        if (const auto pieces = StringUtil::split(text, "||"); pieces.size() == 5)
            reports.insert(reports.begin(), {pieces[0], pieces[1], pieces[2], pieces[3], pieces[4]});
    }
    return reports;
}

void StoreReport::keep() const
{
    std::vector<std::string> texts = readNewestFirst();
    // Keeping a report again moves it to the front instead of storing it twice.
    std::erase(texts, textOf(*this));
    texts.insert(texts.begin(), textOf(*this));
    writeNewestFirst(texts);
}

void StoreReport::forget() const
{
    std::vector<std::string> texts = readNewestFirst();
    std::erase(texts, textOf(*this));
    writeNewestFirst(texts);
}

} // namespace velmora
