#pragma once

class QLineEdit;

// Focus entering the text box selects its whole text (after the platform has
// placed the caret for a mouse click).
void selectAllOnFocus(QLineEdit *box);
