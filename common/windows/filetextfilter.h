#pragma once

class QLineEdit;
class QPlainTextEdit;

// Text boxes whose text is written to a file take only the characters the file
// can hold (Windows-1252): text that brings any other, typed, pasted, dropped or
// composed, is refused with a beep, as a numeric field refuses letters.
void acceptOnlyFileText(QLineEdit *box);
void acceptOnlyFileText(QPlainTextEdit *box);
