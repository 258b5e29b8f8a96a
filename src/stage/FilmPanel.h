#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

// One frame of the film strip, which stands for one difference.
class FilmItem : public Node {
public:
    static FilmItem* create(const std::string& id) { return make<FilmItem>(id); }
    bool initWithParams(const std::string& id);

    const std::string& getItemID() const { return m_Id; }
    // Ticks it off.
    void onUpdate();

private:
    std::string m_Id;
    Node* m_Icon = nullptr;
};

// The film strip: the differences of the current step, ticked off as they are found.
class FilmPanel : public Node {
public:
    static FilmPanel* create() { return make<FilmPanel>(); }
    bool init();

    // Builds the strip of the current step.
    void onUpdate();
    void onCheckItem(const Event& event);

private:
    std::vector<FilmItem*> m_Items;
};

} // namespace velmora
