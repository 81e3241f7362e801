/*
 * Connects the five-tone dialog with its grid editor and its two composers. FiveToneTarget narrows
 * the dialog to the few controls a composer may touch, and showComposer ties one target and one
 * composer to a single modal run, so neither outlives the call.
 */
#include "specialcallediting.h"

#include "frm5tone.h"
#include "frmspecial.h"
#include "specialcallgrid.h"

#include "forms/gridedit.h"

#include <QLineEdit>

namespace zq {

namespace {

// The five-tone dialog as the composers write into it.
class FiveToneTarget : public SpecialCallTarget {
public:
    explicit FiveToneTarget(frm5Tone &form) : m_form(form) {}

    QString ownIdText() const override { return m_form.TxtID->text(); }
    void setPttIdCode(int target, const QString &code) override
    {
        if (target == 0) {
            // The text goes in first, so that Text5_Validate works on the new code.
            m_form.Text5->setText(code);
            m_form.Text5_Validate();
        } else {
            m_form.Text6->setText(code);
            m_form.Text6_Validate();
        }
    }
    int currentListRow() const override { return m_form.specialCallEdit().currentCell().row; }
    void setListEntry(int row, const CallTypeAndCode &entry) override
    {
        GridEdit &edit = m_form.specialCallEdit();
        edit.setCellText({row, specialcol::CallType}, entry.callType);
        edit.setCellText({row, specialcol::Code}, entry.code);
    }

private:
    frm5Tone &m_form;
};

template <class Composer>
void showComposer(QWidget *owner)
{
    auto *form = qobject_cast<frm5Tone *>(owner);
    if (!form)
        return;
    // Declared before the dialog, which keeps a reference to it, and therefore destroyed after it.
    FiveToneTarget target(*form);
    Composer dialog(target, owner);
    dialog.exec();
}

} // namespace

std::unique_ptr<GridEdit> makeSpecialCallEditing(frm5Tone &form)
{
    // Both callbacks hold the form by reference, so the returned editor must not be used after the
    // form is gone; the own ID is read anew at each call.
    return makeSpecialCallGridEdit({form.MSHFlexGrid1, form.Txt5Tone, form.Cbo, [&form] { return form.TxtID->text(); },
                                    [&form](int standard) { form.ShowToneTable(standard); }});
}

void showFrmSpecial(QWidget *owner)
{
    showComposer<frmSpecial>(owner);
}

void showFrmSpecial1(QWidget *owner)
{
    showComposer<frmSpecial1>(owner);
}

} // namespace zq
