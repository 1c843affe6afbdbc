// Push button: a click, or the space bar while it has the focus, fires onClick.
#include "kit/obButton.h"

#include "kit/StripControls.h"

namespace kit {

void TOBButton::Init()
{
    auto* button = new StripButton(Caption, parentControl());
    setControl(button);
    button->setAutoDefault(Default);
    button->setDefault(Default);
    button->setFocusPolicy(Qt::StrongFocus);
    initBase();
    QObject::connect(button, &QPushButton::clicked, button, [this] { onClick.fire(TData(Value)); });
}

} // namespace kit
