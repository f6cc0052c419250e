#pragma once

#include "common/intl.h"

#include <QString>

#include <cstdint>

// The numeric entry fields: a text box whose tag carries a rule
// "tnm|type|minimum|maximum|step|decimals|" before its first ":". These routines
// give every such field the same key filter, spinner steps, range check and
// display; the windows only route their events here.

// What the routines need of a text box; the window layer implements it.
class NumericTextField
{
public:
    virtual ~NumericTextField() = default;
    virtual QString tag() const = 0;
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
    virtual int selectionStart() const = 0; // the caret when nothing is selected
    virtual int selectionLength() const = 0;
    virtual bool isFieldEnabled() const = 0;
    virtual bool isFieldVisible() const = 0;
    // Focus, repaint and the whole text selected.
    virtual void focusAndSelect() = 0;
    virtual void beep() = 0;
};

// The part of a tag before its first ":"; empty when the tag has no ":".
QString GetUserDataFromTag(const QString &tag);
// True when the tag's own data starts with the field "tnm".
bool fTextBoxIstnm(const QString &tag);

// The rule's fields, read afresh at every call; a faulty field shows its message
// and gives its fall-back (type 0, minimum 1, maximum 100, step 1, 1 decimal).
int16_t tnmGetDataType(NumericTextField &field);
double tnmGetMin(NumericTextField &field);
double tnmGetMax(NumericTextField &field);
double tnmGetSpinChange(NumericTextField &field);
int16_t tnmGetDecimalPlaces(NumericTextField &field);

double tnmGetValue(NumericTextField &field, const IntlSettings &intl);
void tnmSetValue(NumericTextField &field, double value, const IntlSettings &intl);

// Filters one typed character: key becomes 0 when it is refused (after a beep).
// Enter (13) runs the range check and is passed on only when the value is in
// range: otherwise it ends at the message, so that no default button takes the
// bound put in its place.
void tnmKeyPress(NumericTextField &field, int &key, const IntlSettings &intl);
// Text that arrives other than by typing (paste, drop, an input method) passes
// the same filter: true when typing it character by character in place of the
// selection would have taken every character. Otherwise one beep and false; the
// field is never changed.
bool tnmTakesText(NumericTextField &field, const QString &text, const IntlSettings &intl);
void tnmSpinUp(NumericTextField &field, const IntlSettings &intl);
void tnmSpinDown(NumericTextField &field, const IntlSettings &intl);
// True when the value lies within the bounds; otherwise shows the range message
// and puts the crossed bound in the field.
bool ValidtnmData(NumericTextField &field, const IntlSettings &intl);
