#include "content/tool/stages/Tables.h"

#include "content/tool/Fail.h"
#include "content/tool/Files.h"
#include "content/tool/stages/Composer.h"
#include "content/tool/stages/Parallel.h"

#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace content {
namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

constexpr const char* kLanguages[] = {"en", "de", "fr", "es", "ko", "pt", "ja", "zh"};

// A stage played without any combo gives 2,500 points. Three stars open the landmarks, so they must not take haste:
// one run of three finds in each step already makes 4,000, and a run of four 5,500.
struct StarScore {
    const char* key;
    int early;
    int late;
    int landmark;
};
constexpr StarScore kStarScores[] = {
    {"star1score", 1400, 1700, 3500}, {"star2score", 2700, 3200, 5000}, {"star3score", 3600, 4500, 7000}};

int scoreFor(const StarScore& star, const Stage& stage)
{
    constexpr int kRounding = 100;
    const int rise = static_cast<int>(std::lround((star.late - star.early) * stage.progress() / kRounding));
    return stage.isLandmark ? star.landmark : star.early + rise * kRounding;
}

void writeStep(JsonWriter& json, int step, const Scene& scene)
{
    json.Key(fmt::format("step{}_definition", step).c_str());
    json.StartArray();
    int candidate = 0;
    for (const Difference& difference : scene.differences) {
        json.StartObject();
        json.Key("id");
        json.String(Stage::differenceId(step, candidate++).c_str());
        for (const auto& [key, value] :
             {std::pair("x", difference.frame.x), {"y", difference.frame.y}, {"group", step}}) {
            json.Key(key);
            json.Int(value);
        }
        json.EndObject();
    }
    json.EndArray();
}

void writeNames(JsonWriter& json, const rapidjson::Value& landmarks, unsigned number)
{
    if (!landmarks.IsArray() || landmarks.Size() < number || !landmarks[number - 1].IsObject())
        fail("the list of landmarks lacks number {}", number);
    const rapidjson::Value& names = landmarks[number - 1];
    for (const char* language : kLanguages) {
        if (!names.HasMember(language) || !names[language].IsString())
            fail("landmark {} has no name in \"{}\"", number, language);
        json.Key(language);
        json.String(names[language].GetString());
    }
}

std::string definitionOf(const Library& library, const Stage& stage, const rapidjson::Value& landmarks)
{
    rapidjson::StringBuffer text;
    JsonWriter json(text);
    json.StartObject();
    for (int step = 1; step <= stage.stepCount(); ++step)
        writeStep(json, step, Composer::compose(library, stage, step));
    for (const StarScore& star : kStarScores) {
        json.Key(star.key);
        json.Int(scoreFor(star, stage));
    }
    if (stage.isLandmark)
        writeNames(json, landmarks, stage.number);
    json.EndObject();
    return text.GetString();
}

// The game reads each definition as a text of its own, under its number.
std::string tableOf(const std::vector<std::string>& definitions)
{
    rapidjson::StringBuffer text;
    JsonWriter json(text);
    json.StartObject();
    int number = 0;
    for (const std::string& definition : definitions) {
        json.Key(std::to_string(++number).c_str());
        json.String(definition.c_str());
    }
    json.EndObject();
    return text.GetString();
}

} // namespace

void saveStageTables(const std::string& landmarksFile, const std::string& folder, unsigned threads)
{
    rapidjson::Document landmarks;
    if (landmarks.Parse(readFile(landmarksFile).c_str()).HasParseError())
        fail("{} is not valid JSON", landmarksFile);

    const Library library(threads);
    for (const bool isLandmark : {true, false}) {
        std::vector<Stage> stages;
        for (int episode = 1; episode <= kEpisodeCount; ++episode) {
            std::ranges::copy_if(Stage::ofEpisode(episode), std::back_inserter(stages),
                                 [&](const Stage& stage) { return stage.isLandmark == isLandmark; });
        }
        const auto define = [&](const Stage& stage) { return definitionOf(library, stage, landmarks); };
        writeFile(folder + (isLandmark ? "/landmark_stage.json" : "/stage.json"),
                  tableOf(mapInParallel(stages, threads, define)));
    }
}

} // namespace content
