#pragma once

#include "engine/scene/Node.h"
#include "util/Engine.h"

namespace velmora {

// A box with a check mark that a tap shows or hides; it starts as visible as the mark it is given.
class CustomCheckBox : public Node {
public:
    static CustomCheckBox* create(Node* box, Node* mark) { return make<CustomCheckBox>(box, mark); }
    bool initWithParams(Node* box, Node* mark);

    bool isChecked() const { return m_Mark->isVisible(); }
    // Without the callback.
    void setCheck(bool checked) { m_Mark->setVisible(checked); }

    std::function<void(bool checked)> m_CheckCallback;

private:
    Node* m_Mark = nullptr;
};

} // namespace velmora
