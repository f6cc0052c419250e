#pragma once

// The management-task pages and the implementation page joined to the page
// registry of the result window's link: they register at the first opening of
// any page, when the frame they centre on exists.

class ResultWindowLink;
struct AnalysisWindows;
struct Session;

// Install after the result window's link, whose page hook this one chains to.
void installGridPages(AnalysisWindows &windows, ResultWindowLink &results, Session &session);
