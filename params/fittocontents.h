#pragma once

class QWidget;

// Sizes a window that is not shown yet to what its contents ask for and
// centres it over parent. Its children, not shown either, have not told their
// layouts that their sizes changed, so every layout is measured afresh.
void fitToContents(QWidget &window, QWidget *parent);
