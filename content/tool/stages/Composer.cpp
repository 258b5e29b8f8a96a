#include "content/tool/stages/Composer.h"

#include "content/tool/Fail.h"
#include "content/tool/stages/Canvas.h"
#include "content/tool/stages/Countries.h"
#include "content/tool/stages/Fairness.h"
#include "content/tool/stages/Jpeg.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <array>

namespace content {
namespace {

using glm::vec2;

// Chosen for a bright, calm first stage. A change here, or in the order of the throws, changes every stage.
constexpr std::uint32_t kSeed = 4151;

constexpr int kSketchStride = 3;
// A frame is the tap area too, so a small difference gets a larger one than it needs.
constexpr int kSmallestFrame = 56;
// How far below its centre a prop meets the ground, as a share of its size.
constexpr float kFootDrop = 0.25f;
// The border drawn round the picture hides its outermost pixels.
constexpr Rect kUsableArea = {8, 8, 488, 488};

// Deals the photos of each stage, in turn, from those left in the deck: the first that looks like none dealt to it.
// Tells whether every stage got photos unlike each other.
bool keepLookalikesApart(const Library& library, std::vector<const Photo*>& deck, int perStage)
{
    bool apart = true;
    for (std::size_t place = 0; place < deck.size(); ++place) {
        const auto first = deck.begin() + place / perStage * perStage;
        const auto unlike = [&](const Photo* photo) {
            return std::none_of(first, deck.begin() + place,
                                [&](const Photo* dealt) { return library.lookAlike(*dealt, *photo); });
        };
        const auto found = std::find_if(deck.begin() + place, deck.end(), unlike);
        apart &= found != deck.end();
        if (found != deck.end())
            std::iter_swap(deck.begin() + place, found);
    }
    return apart;
}

// Photos are dealt from shuffled decks, so that each has its turn before any comes again.
const Photo& dealPhoto(const Library& library, const Stage& stage, int step)
{
    constexpr int kShuffles = 100;
    std::vector<const Photo*> deck;
    for (const Photo& photo : allPhotos())
        deck.push_back(&photo);
    const int stagesPerDeck = std::ssize(deck) / stage.stepCount();
    Dice dice(kSeed - (stage.number - 1) / stagesPerDeck);
    dice.shuffle(deck);
    // Another shuffle, until the stages of the deck are dealt photos that look apart.
    for (int shuffle = 0; !keepLookalikesApart(library, deck, stage.stepCount()); ++shuffle) {
        if (shuffle == kShuffles)
            fail("the photos look too much alike to deal {}", stage.pictureFile(step));
        dice.shuffle(deck);
    }
    return *deck[(stage.number - 1) % stagesPerDeck * stage.stepCount() + step - 1];
}

// The steps of a stage are dealt colourings of their own, so that two photos of a kind still look apart.
glm::vec3 gradeOf(const Stage& stage, int step)
{
    // Golden, cool, rosy, fresh and bright.
    constexpr glm::vec3 kGrades[] = {
        {1.16f, 1.03f, 0.84f}, {0.88f, 0.99f, 1.16f}, {1.14f, 0.92f, 1.04f}, {0.92f, 1.1f, 0.9f}, {1.1f, 1.1f, 1.1f}};
    std::array<int, std::size(kGrades)> order = {0, 1, 2, 3, 4};
    Dice(kSeed + stage.number * 10 + stage.isLandmark).shuffle(order);
    return kGrades[order[(step - 1) % order.size()]];
}

// Frames follow the JPEG's blocks, so that one holds all the compression noise of what it covers.
Rect frameAround(const Rect& area)
{
    const auto span = [](int start, int length) {
        const int blocks = (std::max(length, kSmallestFrame) + jpeg::kBlockSide - 1) / jpeg::kBlockSide;
        const int centred = start + (length - blocks * jpeg::kBlockSide) / 2;
        const int first = std::min(start, centred + jpeg::kBlockSide / 2) / jpeg::kBlockSide * jpeg::kBlockSide;
        const int needed = (start + length - first + jpeg::kBlockSide - 1) / jpeg::kBlockSide;
        return std::pair(first, std::max(blocks, needed) * jpeg::kBlockSide);
    };
    const auto [x, width] = span(area.x, area.width);
    const auto [y, height] = span(area.y, area.height);
    return {x, y, width, height};
}

// A share of the square that the prop fills, in pixels.
int shareOf(const Prop& prop, float share)
{
    return static_cast<int>(share * prop.size * prop.size);
}

float distanceTo(const Rect& area, vec2 point)
{
    const vec2 corner(area.x, area.y);
    return glm::distance(point, glm::clamp(point, corner, corner + vec2(area.width, area.height)));
}

} // namespace

Scene Composer::compose(const Library& library, const Stage& stage, int step)
{
    constexpr int kAttempts = 100;
    Composer composer(library, stage, step);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        composer.m_Scene = {};
        composer.m_Taken.clear();
        composer.chooseBackdrop();
        composer.tintPiece();
        composer.placeProps();
        composer.editProps();
        if (std::ssize(composer.m_Scene.differences) == stage.candidateCount())
            return composer.m_Scene;
    }
    fail("{} has no room for the differences of {}",
         composer.m_Landmark ? "the landmark's scene" : composer.m_Photo->file, stage.pictureFile(step));
}

Composer::Composer(const Library& library, const Stage& stage, int step)
    : m_Library(library), m_Stage(stage), m_Step(step),
      m_Photo(stage.isLandmark ? nullptr : &dealPhoto(library, stage, step)),
      m_Landmark(stage.isLandmark ? &library.landmarkScene(stage.number) : nullptr),
      m_Dice(kSeed + stage.number * 10 + (stage.isLandmark ? 0 : step)),
      m_Theme(stage.isLandmark ? library.landmarkTheme(stage.episode()) : *m_Dice.pick(m_Photo->themes)),
      m_Country(countryTheme(stage.episode()))
{
}

float Composer::graded(float early, float late) const
{
    // The first cities bring the largest steps. Landmark stages run against the clock and stay plainer.
    return glm::mix(early, late, std::sqrt(m_Stage.progress()) * (m_Stage.isLandmark ? 0.7f : 1));
}

void Composer::chooseBackdrop()
{
    Backdrop& backdrop = m_Scene.backdrop;
    if (m_Landmark) {
        backdrop = {.photo = &m_Landmark->picture, .centre = vec2(kPictureSide / 2.f)};
        return;
    }
    backdrop.photo = &m_Library.pixelsOf(*m_Photo);
    const vec2 size = backdrop.photoSize();
    const float side = std::min(size.x, size.y) * m_Dice.between(m_Photo->closestCrop, 1);
    backdrop.reduction = side / kPictureSide;

    const vec2 drift = {m_Dice.between(-0.3f, 0.3f), m_Dice.between(-0.18f, 0.18f)};
    backdrop.centre = glm::clamp(m_Photo->subject * size + drift * side, vec2(side / 2), size - side / 2);
    backdrop.mirrored = m_Dice.chance(0.5f);

    backdrop.exposure = m_Photo->exposure * m_Dice.between(1, 1.12f) * gradeOf(m_Stage, m_Step);
}

void Composer::tintPiece()
{
    // A larger piece would be seen at a glance.
    constexpr int kLongestSide = 210;
    // Room round the soft edge of its outline for the frame's own rim.
    constexpr int kRim = 2;
    if (m_Landmark) {
        // A landmark has several pieces to recolour, and props keep off all of it.
        constexpr int kLandmarkTints = 4;
        std::vector<const LandmarkPiece*> pieces;
        for (const LandmarkPiece& piece : m_Landmark->pieces)
            pieces.push_back(&piece);
        m_Dice.shuffle(pieces);
        for (const LandmarkPiece* piece : pieces) {
            // Two pieces of one colour, such as a pair of towers, would look like one change that needs two taps.
            const auto twin = [&](const Difference& other) {
                return other.tint && other.tint->landmarkPiece && other.tint->landmarkPiece->matches(*piece);
            };
            if (std::ssize(m_Scene.differences) < kLandmarkTints && std::ranges::none_of(m_Scene.differences, twin))
                offer({.tint = Tint{.area = piece->mask->bounds().grown(kRim),
                                    .mask = piece->mask,
                                    .landmarkPiece = piece,
                                    .paint = piece->choosePaint(m_Dice, graded(0, 1))}});
        }
        m_Taken.insert(m_Taken.end(), m_Landmark->body.begin(), m_Landmark->body.end());
        return;
    }
    if (m_Photo->pieces.empty() || m_Dice.chance(0.25f))
        return;

    const Backdrop& backdrop = m_Scene.backdrop;
    const Piece& piece = m_Dice.pick(m_Photo->pieces);
    const vec2 hundredth = backdrop.photoSize() / 100.f;
    const glm::ivec2 centre = glm::round(backdrop.fromPhoto(piece.centre * hundredth));
    const glm::ivec2 radius = glm::round(piece.radius * hundredth / backdrop.reduction);
    const Rect ellipse = {centre.x - radius.x, centre.y - radius.y, 2 * radius.x, 2 * radius.y};
    if (std::max(ellipse.width, ellipse.height) > kLongestSide ||
        !kPictureArea.contains(ellipse.grown(Mask::kEdgeRoom)))
        return;

    const auto mask = std::make_shared<const Mask>(
        Canvas(backdrop, ellipse.grown(Mask::kEdgeRoom)).selection(piece, ellipse).outlined());
    const Tint tint = {mask->bounds().grown(kRim), mask, chooseHueTurn()};
    if (mask->total() > 0 && offer({.tint = tint}))
        m_Taken.push_back(tint.area);
}

void Composer::placeProps()
{
    constexpr int kAttempts = 120;
    // Around a landmark there is less room, and the landmark is what the player looks at: as many props as the
    // differences need that its pieces do not make, and a few more that stay the same.
    const int wanted = m_Landmark ? m_Stage.candidateCount() - static_cast<int>(m_Scene.differences.size()) +
                                        static_cast<int>(graded(3, 6))
                                  : static_cast<int>(graded(13, 22));
    for (int attempt = 0; attempt < kAttempts && std::ssize(m_Scene.props) < wanted; ++attempt) {
        const std::optional<Prop> prop = propAt(roomyPoint());
        if (!prop)
            continue;
        const Rect reach = Canvas::reachOf(*prop);
        const bool fits = kUsableArea.contains(reach) &&
                          std::ranges::none_of(m_Taken, [&](const Rect& taken) { return taken.overlaps(reach); });
        if (fits && standsOut(*prop)) {
            m_Scene.props.push_back(*prop);
            m_Taken.push_back(reach);
        }
    }
}

void Composer::editProps()
{
    // Each kind has its turn; the second round goes to plain edits early on, and to sly ones later.
    std::vector<Edit> edits = {Edit::Remove, Edit::Add, Edit::Replace, Edit::Recolour, Edit::Mirror, Edit::Resize};
    if (m_Landmark)
        edits = {Edit::Remove, Edit::Add, Edit::Move, Edit::Resize, Edit::Move, Edit::Replace};
    for (const auto& [plain, sly] : {std::pair(Edit::Remove, Edit::Mirror), std::pair(Edit::Add, Edit::Resize),
                                     std::pair(Edit::Recolour, Edit::Recolour)})
        edits.push_back(m_Dice.chance(graded(0, 0.9f)) ? sly : plain);
    m_Dice.shuffle(edits);

    std::vector<Prop>& props = m_Scene.props;
    m_Dice.shuffle(props);
    for (std::size_t turn = 0; turn < 2 * edits.size(); ++turn) {
        const Edit edit = edits[turn % edits.size()];
        for (auto prop = props.begin(); prop != props.end(); ++prop) {
            if (std::ssize(m_Scene.differences) == m_Stage.candidateCount())
                return;
            if (offer(edited(*prop, edit))) {
                props.erase(prop);
                break;
            }
        }
    }
}

Habitat Composer::habitatAt(vec2 point) const
{
    if (m_Landmark)
        return m_Landmark->habitatAt(point);
    const Backdrop& backdrop = m_Scene.backdrop;
    return m_Photo->habitatAt(backdrop.toPhoto(point) / backdrop.photoSize());
}

// The emptiest of a few random points, which spreads the props evenly but not in rows.
vec2 Composer::roomyPoint()
{
    constexpr int kTries = 5;
    constexpr float kInset = 42;
    vec2 best{};
    float mostRoom = -1;
    for (int i = 0; i < kTries; ++i) {
        const vec2 point = {m_Dice.between(kInset, kPictureSide - kInset),
                            m_Dice.between(kInset, kPictureSide - kInset)};
        float room = kPictureSide;
        for (const Rect& taken : m_Taken)
            room = std::min(room, distanceTo(taken, point));
        if (room > mostRoom) {
            best = point;
            mostRoom = room;
        }
    }
    return best;
}

// One of the figures that the picture does not show yet, if there is one: most are the country's, the rest the
// photo's theme.
const Figure* Composer::chooseFigure(Habitat habitat)
{
    constexpr float kCountryShare = 0.7f;
    const auto charactersOf = [&](const Theme& theme) {
        std::u32string characters;
        if (habitat == Habitat::Air || habitat == Habitat::Anywhere)
            characters += theme.air;
        if (habitat == Habitat::Ground || habitat == Habitat::Anywhere)
            characters += theme.ground;
        if (habitat == Habitat::Water)
            characters += theme.water;
        m_Dice.shuffle(characters);
        return characters;
    };
    std::u32string country = charactersOf(m_Country);
    std::u32string theme = charactersOf(m_Theme);
    std::u32string characters;
    while (!country.empty() || !theme.empty()) {
        std::u32string& from = theme.empty() || (!country.empty() && m_Dice.chance(kCountryShare)) ? country : theme;
        characters += from.back();
        from.pop_back();
    }

    for (const char32_t character : characters) {
        const Figure* figure = &m_Library.figure(character);
        const auto shows = [figure](const std::optional<Prop>& prop) { return prop && prop->figure == figure; };
        const auto edits = [&](const Difference& each) { return shows(each.left) || shows(each.right); };
        if (std::ranges::none_of(m_Scene.props, shows) && std::ranges::none_of(m_Scene.differences, edits))
            return figure;
    }
    return nullptr;
}

std::optional<Prop> Composer::propAt(vec2 point)
{
    const Habitat habitat = habitatAt(point);
    Prop prop = {.figure = chooseFigure(habitat), .centre = point};
    if (!prop.figure)
        return {};

    prop.standing = habitat == Habitat::Ground || habitat == Habitat::Water;
    prop.size = graded(70, 53) * m_Dice.between(0.82f, 1.18f) * (m_Landmark ? 0.85f : 1);
    prop.tilt = m_Dice.between(-1, 1) * (prop.standing ? 0.07f : habitat == Habitat::Air ? 0.22f : 0.45f);
    prop.mirrored = m_Dice.chance(0.5f);
    // Decoys: later on, an odd colour alone no longer gives a difference away.
    if (m_Dice.chance(graded(0, 0.07f)))
        prop.hueTurn = chooseHueTurn();
    if (prop.standing) {
        // The point is where it stands, and what stands lower is nearer.
        prop.size *= glm::mix(0.8f, 1.18f, point.y / kPictureSide);
        prop.centre.y -= kFootDrop * prop.size;
    }
    return habitatAt(prop.centre) == Habitat::None ? std::nullopt : std::optional(prop);
}

float Composer::chooseHueTurn()
{
    const float degrees = graded(130, 75) + m_Dice.between(0, 45);
    return glm::radians(degrees) * m_Dice.sign();
}

Difference Composer::edited(const Prop& prop, Edit edit)
{
    Difference difference = {.left = prop, .right = prop};
    Prop& changed = *difference.right;
    switch (edit) {
    case Edit::Remove:
        return {.left = prop};
    case Edit::Add:
        return {.right = prop};
    case Edit::Replace:
        if (const Figure* other =
                chooseFigure(habitatAt(prop.centre + vec2(0, prop.standing ? kFootDrop * prop.size : 0))))
            changed.figure = other;
        break;
    case Edit::Recolour:
        changed.hueTurn += chooseHueTurn();
        break;
    case Edit::Mirror:
        changed.mirrored = !prop.mirrored;
        break;
    case Edit::Resize:
        changed.size *= graded(0.56f, 0.7f);
        if (prop.standing)
            changed.centre.y += 0.4f * (prop.size - changed.size);
        break;
    case Edit::Move:
        // A little aside, on the same ground: about clear of where it stood, near enough to be the same one.
        changed.centre.x += m_Dice.sign() * prop.size * graded(1.3f, 1);
        if (!prop.standing)
            changed.centre.y += m_Dice.between(-0.4f, 0.4f) * prop.size;
        if (const vec2 drop(0, prop.standing ? kFootDrop * prop.size : 0);
            habitatAt(changed.centre + drop) != habitatAt(prop.centre + drop))
            changed = prop;
        break;
    }
    // Otherwise the odd one out would always be on the right.
    if (m_Dice.chance(0.4f))
        std::swap(difference.left, difference.right);
    return difference;
}

bool Composer::standsOut(const Prop& prop) const
{
    const Canvas bare(m_Scene.backdrop, Canvas::reachOf(prop), kSketchStride);
    Canvas painted = bare;
    painted.paint(prop);
    return painted.standingOutFrom(bare) > shareOf(prop, 0.22f);
}

bool Composer::offer(Difference difference)
{
    const Rect reach = Canvas::reachOf(difference);
    difference.frame = frameAround(reach);

    const auto crowds = [&](const Difference& other) { return other.frame.grown(1).overlaps(difference.frame); };
    if (!kUsableArea.contains(difference.frame) || std::ranges::any_of(m_Scene.differences, crowds))
        return false;
    // A changed prop may not grow into its neighbours; the one place that it overlaps is its own.
    if (std::ranges::count_if(m_Taken, [&](const Rect& taken) { return taken.overlaps(reach.grown(-4)); }) > 1)
        return false;

    Canvas left(m_Scene.backdrop, reach, kSketchStride);
    Canvas right = left;
    left.paint(difference, Side::Left);
    right.paint(difference, Side::Right);
    if (left.visibleChange(right) < std::max(Fairness::leastChangeOf(difference), static_cast<int>(graded(800, 520))))
        return false;

    // The sketch passes it; the full picture decides.
    Scene probe = {.backdrop = m_Scene.backdrop, .differences = m_Scene.differences};
    probe.differences.push_back(difference);
    if (!Fairness::of(probe, probe.differences.back()).shortfall().empty())
        return false;
    m_Scene.differences.push_back(difference);
    return true;
}

} // namespace content
