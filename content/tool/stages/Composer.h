#pragma once

#include "content/tool/stages/Dice.h"
#include "content/tool/stages/Library.h"
#include "content/tool/stages/Scene.h"
#include "content/tool/stages/Stage.h"

namespace content {

// Plans the picture of one step from nothing but its number, so that tables and packs made apart agree.
class Composer {
public:
    static Scene compose(const Library& library, const Stage& stage, int step);

private:
    enum class Edit { Remove, Add, Replace, Recolour, Mirror, Resize, Move };

    Composer(const Library& library, const Stage& stage, int step);

    // A value that moves from `early` to `late` in the course of the journey.
    float graded(float early, float late) const;

    void chooseBackdrop();
    void tintPiece();
    void placeProps();
    void editProps();

    Habitat habitatAt(glm::vec2 point) const;
    glm::vec2 roomyPoint();
    const Figure* chooseFigure(Habitat habitat);
    std::optional<Prop> propAt(glm::vec2 point);
    float chooseHueTurn();
    Difference edited(const Prop& prop, Edit edit);

    bool standsOut(const Prop& prop) const;
    // Frames the difference and adds it to the scene, if it is fair.
    bool offer(Difference difference);

    const Library& m_Library;
    Stage m_Stage;
    int m_Step;
    // A normal stage's photo, or a landmark stage's picture, which stands in for it: one of the two is null.
    const Photo* m_Photo;
    const LandmarkScene* m_Landmark;
    Dice m_Dice;
    const Theme& m_Theme;
    // Where most of the objects come from.
    const Theme& m_Country;
    Scene m_Scene;
    // What each prop and the tinted piece take up.
    std::vector<Rect> m_Taken;
};

} // namespace content
