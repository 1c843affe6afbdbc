// Check box: the state toggles first, then the element reports it.
#include "kit/obCheckBox.h"

#include "kit/StripControls.h"

namespace kit {

void TOBCheckBox::Init()
{
    auto* box = new StripCheckBox(Caption, parentControl());
    setControl(box);
    box->setChecked(Checked);  // the initial state is not reported
    box->setFocusPolicy(Qt::StrongFocus);
    initBase();
    QObject::connect(box, &QCheckBox::clicked, box, [this](bool checked) {
        Checked = checked;
        onCheck.fire(TData::fromInt(checked ? 1 : 0));
    });
}

} // namespace kit
