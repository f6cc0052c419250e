/*
 * Forwards each file step to the model's function and returns its outcome unchanged. The
 * AnalysisSession is obtained afresh from the shell's session for every call, so this class keeps
 * no analysis state between steps.
 */
#include "shell/analysissteps.h"

#include "model/defaultsfile.h"
#include "shell/session.h"

// Unlike the file steps, this one hands over only the records, not the whole analysis session.
bool ModelAnalysisSteps::loadDefaultParameters()
{
    AnalysisSession session = m_session.analysisSession();
    return LoadDefaultParameters(session.records);
}

NewOutcome ModelAnalysisSteps::fileNew(AnalysisKind kind, const NewAnalysisSteps &steps)
{
    AnalysisSession session = m_session.analysisSession();
    return FileNewAnalysis(session, kind, steps);
}

OpenOutcome ModelAnalysisSteps::fileOpen(AnalysisKind kind, const QString &path)
{
    AnalysisSession session = m_session.analysisSession();
    return FileOpenAnalysis(session, kind, path);
}

SaveOutcome ModelAnalysisSteps::fileSave()
{
    AnalysisSession session = m_session.analysisSession();
    return FileSaveAnalysis(session);
}

SaveOutcome ModelAnalysisSteps::fileSaveAs(const QString &path)
{
    AnalysisSession session = m_session.analysisSession();
    return FileSaveAnalysisAs(session, path);
}
