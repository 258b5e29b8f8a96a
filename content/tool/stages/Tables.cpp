/*
 * Writes the two tables of stages as JSON and checks that the differences in them are fair.
 * saveStageTables lists the stages of one kind and runs definitionOf on them in parallel; each run
 * composes the scenes of its stage's steps, writes them out as one JSON text and returns it with
 * the figures it measured. tableOf then packs the texts into a table under their numbers. The
 * figures of both kinds are collected and go to checkFairness last, so the tables are already
 * written when a check fails.
 */
#include "content/tool/stages/Tables.h"

#include "content/tool/Fail.h"
#include "content/tool/Files.h"
#include "content/tool/stages/Composer.h"
#include "content/tool/stages/Fairness.h"
#include "content/tool/stages/Glance.h"
#include "content/tool/stages/Parallel.h"

#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include <cmath>
#include <functional>

namespace content {
namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// Every landmark needs a name in each of these, or writeNames stops the run.
constexpr const char* kLanguages[] = {"en", "de", "fr", "es", "ko", "pt", "ja", "zh"};

// A stage played without any combo gives 2,500 points. Three stars open the landmarks, so they must not take haste:
// one run of three finds in each step already makes 4,000, and a run of four 5,500.
struct StarScore {
    const char* key;
    // The scores for the first and the last stage of the journey; those between lie on a line, in
    // steps of 100.
    int early;
    int late;
    int landmark;
};
constexpr StarScore kStarScores[] = {
    {"star1score", 1400, 1700, 3500}, {"star2score", 2700, 3200, 5000}, {"star3score", 3600, 4500, 7000}};

// One difference's figures, and where it lies.
struct Measured {
    // The picture file and the difference's id, such as "001/0001/bg_01.jpg 1a".
    std::string name;
    Fairness fairness;
};

// The two steps of a stage that look most alike, and how far apart they are at a glance.
struct Likeness {
    std::string name;
    float distance = 0;
};

// All that one parallel run yields, so that the runs need no shared list to write to.
struct Definition {
    std::string text;
    std::vector<Measured> measured;
    std::optional<Likeness> likeness;
};

int scoreFor(const StarScore& star, const Stage& stage)
{
    constexpr int kRounding = 100;
    // Rounds the rise, not the score. For the third star stage 270 gives 900 * 269 / 539 / 100 =
    // 4.49, so 4 and a score of 4000; stage 271 gives 4.51, so 5 and 4100.
    const int rise = static_cast<int>(std::lround((star.late - star.early) * stage.progress() / kRounding));
    return stage.isLandmark ? star.landmark : star.early + rise * kRounding;
}

void writeStep(JsonWriter& json, const Stage& stage, int step, const Scene& scene, std::vector<Measured>& measured)
{
    json.Key(fmt::format("step{}_definition", step).c_str());
    json.StartArray();
    int candidate = 0;
    for (const Difference& difference : scene.differences) {
        // The letter follows the order of the scene's differences, so that order must be the same
        // wherever frames are named by Stage::frameName.
        const std::string id = Stage::differenceId(step, candidate++);
        measured.push_back({fmt::format("{} {}", stage.pictureFile(step), id), Fairness::of(scene, difference)});
        json.StartObject();
        json.Key("id");
        json.String(id.c_str());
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
    // Landmarks count from 1 and the array from 0, so a list of exactly number entries is just
    // long enough. The checks come first because RapidJSON asserts on a wrong type or index
    // instead of reporting it.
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

Definition definitionOf(const Library& library, const Stage& stage, const rapidjson::Value& landmarks)
{
    Definition definition;
    rapidjson::StringBuffer text;
    JsonWriter json(text);
    json.StartObject();
    std::vector<Glance> glances;
    for (int step = 1; step <= stage.stepCount(); ++step) {
        const Scene scene = Composer::compose(library, stage, step);
        writeStep(json, stage, step, scene, definition.measured);
        const Glance glance(scene);
        // Compares the step with each one before it, which makes ten pairs for five steps. A
        // landmark has a single step, so its likeness stays empty.
        for (int earlier = 1; earlier < step; ++earlier) {
            const float distance = glances[earlier - 1].distanceTo(glance);
            if (!definition.likeness || distance < definition.likeness->distance)
                definition.likeness = {fmt::format("{} and {}", stage.pictureFile(earlier), stage.pictureFile(step)),
                                       distance};
        }
        // Added only after the comparison, so that a step never meets itself and the glance of
        // step n stands at n - 1.
        glances.push_back(glance);
    }
    for (const StarScore& star : kStarScores) {
        json.Key(star.key);
        json.Int(scoreFor(star, stage));
    }
    if (stage.isLandmark)
        writeNames(json, landmarks, stage.number);
    json.EndObject();
    definition.text = text.GetString();
    return definition;
}

// The game reads each definition as a text of its own, under its number.
std::string tableOf(const std::vector<Definition>& definitions)
{
    rapidjson::StringBuffer text;
    JsonWriter json(text);
    json.StartObject();
    int number = 0;
    for (const Definition& definition : definitions) {
        // Numbers come from the place in the list, so the definitions must stand in the order of
        // their stages without a gap.
        json.Key(std::to_string(++number).c_str());
        json.String(definition.text.c_str());
    }
    json.EndObject();
    return text.GetString();
}

// Names the weakest few by each figure, and stops at a difference that falls short or at steps that look alike.
void checkFairness(std::vector<Measured> measured, std::vector<Likeness> likenesses)
{
    constexpr std::ptrdiff_t kWeakest = 3;
    constexpr float kLeastDistance = 0.13f;
    struct Figure {
        const char* name;
        std::function<float(const Fairness&)> margin;
        std::function<std::string(const Fairness&)> shown;
    };
    // The change is divided by the least that is asked of it, so that differences with different
    // demands can be ranked together: 300 px of 200 gives 1.5. In each figure the smaller margin
    // is the weaker.
    const Figure figures[] = {
        {"change", [](const Fairness& f) { return static_cast<float>(f.change) / static_cast<float>(f.leastChange); },
         [](const Fairness& f) { return fmt::format("{} px of {}", f.change, f.leastChange); }},
        {"mirror", [](const Fairness& f) { return f.asymmetry; },
         [](const Fairness& f) {
             return fmt::format("U+{:X} {:.2f} of its outline moves", static_cast<unsigned>(f.mirrored), f.asymmetry);
         }},
        {"border", [](const Fairness& f) { return static_cast<float>(f.borderGap); },
         [](const Fairness& f) { return fmt::format("{} px clear", f.borderGap); }},
        {"frame", [](const Fairness& f) { return static_cast<float>(f.rimGap); },
         [](const Fairness& f) { return fmt::format("change {} px inside", f.rimGap); }},
        {"others", [](const Fairness& f) { return static_cast<float>(f.neighbourGap); },
         [](const Fairness& f) { return fmt::format("{} px apart", f.neighbourGap); }},
    };
    fmt::print("The weakest of {} differences:\n", measured.size());
    for (const Figure& figure : figures) {
        const auto weakest = measured.begin() + std::min(kWeakest, std::ssize(measured));
        // Brings just the weakest to the front and leaves the rest in no set order. measured is
        // the function's own copy, so each figure may reorder it anew.
        std::ranges::partial_sort(measured, weakest, {},
                                  [&](const Measured& each) { return figure.margin(each.fairness); });
        std::string line;
        for (auto each = measured.begin(); each != weakest; ++each)
            line += fmt::format("; {} {}", each->name, figure.shown(each->fairness));
        fmt::print("  {}: {}\n", figure.name, line.substr(2));
    }
    const auto alike = likenesses.begin() + std::min(kWeakest, std::ssize(likenesses));
    // Also puts the smallest distance first, which the last check relies on.
    std::ranges::partial_sort(likenesses, alike, {}, &Likeness::distance);
    std::string line;
    for (auto each = likenesses.begin(); each != alike; ++each)
        line += fmt::format("; {} {:.3f} apart", each->name, each->distance);
    // With no likenesses the line is empty, and substr(2) would throw.
    fmt::print("  steps: {}\n", line.substr(std::min<std::size_t>(2, line.size())));

    // Runs after the printing, so the figures are there to read when it stops. The order is that
    // of the last sort, so the difference named need not be from the earliest stage.
    for (const Measured& each : measured) {
        if (const std::string shortfall = each.fairness.shortfall(); !shortfall.empty())
            fail("{} is unfair: it {}", each.name, shortfall);
    }
    if (!likenesses.empty() && likenesses.front().distance < kLeastDistance)
        fail("{} look alike", likenesses.front().name);
}

} // namespace

void saveStageTables(const std::string& landmarksFile, const std::string& folder, unsigned threads)
{
    rapidjson::Document landmarks;
    if (landmarks.Parse(readFile(landmarksFile).c_str()).HasParseError())
        fail("{} is not valid JSON", landmarksFile);

    const Library library(threads);
    std::vector<Measured> measured;
    std::vector<Likeness> likenesses;
    for (const bool isLandmark : {true, false}) {
        std::vector<Stage> stages;
        for (int episode = 1; episode <= kEpisodeCount; ++episode) {
            // Keeps one kind out of each episode, still in ascending numbers: 27 * 4 = 108
            // landmarks on the first round, 27 * 20 = 540 stages on the second.
            std::ranges::copy_if(Stage::ofEpisode(episode), std::back_inserter(stages),
                                 [&](const Stage& stage) { return stage.isLandmark == isLandmark; });
        }
        const auto define = [&](const Stage& stage) { return definitionOf(library, stage, landmarks); };
        const std::vector<Definition> definitions = mapInParallel(stages, threads, define);
        for (const Definition& definition : definitions) {
            measured.insert(measured.end(), definition.measured.begin(), definition.measured.end());
            if (definition.likeness)
                likenesses.push_back(*definition.likeness);
        }
        writeFile(folder + (isLandmark ? "/landmark_stage.json" : "/stage.json"), tableOf(definitions));
    }
    checkFairness(std::move(measured), std::move(likenesses));
}

} // namespace content
