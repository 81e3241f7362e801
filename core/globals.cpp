/*
 * Holds the shared state and keeps two independent full copies of the memory image, one as the
 * snapshot and one as the last saved state. Taking one copy leaves the other alone, so code that
 * wants both comparisons to start clean has to take both.
 */
#include "globals.h"

namespace zq {

Image RadioData;
Image RadioDataBak;
Image LastSavedData;
quint8 ModelCode = 0;
double RxFreqMin = 0, RxFreqMax = 0, TxFreqMin = 0, TxFreqMax = 0;
BandLimits Band{};
QStringList ToneList;
quint8 Language = 0;
int ComPort = 0;
quint8 CloneMode = 0;
quint8 OpenForms = 0;
quint8 ViewFlags = 0;
int CurRow = 0;
int CurCol = 0;
int ChannelGridRows = 0;
int ChannelGridCols = 0;
QString FileName;
QString NoteFileName;
QString AppPath;

quint8 CurrentDtmfMemory = 0;

void resetGlobals()
{
    RadioData.fill(0);
    RadioDataBak.fill(0);
    LastSavedData.fill(0);
    ModelCode = 0;
    RxFreqMin = RxFreqMax = TxFreqMin = TxFreqMax = 0;
    Band = {};
    ToneList.clear();
    Language = 0;
    ComPort = 0;
    CloneMode = 0;
    OpenForms = 0;
    ViewFlags = 0;
    CurRow = CurCol = 0;
    ChannelGridRows = ChannelGridCols = 0;
    FileName.clear();
    NoteFileName.clear();
    AppPath.clear();

    CurrentDtmfMemory = 0;
}

void SaveSnapshot()
{
    RadioDataBak = RadioData;
}

void RestoreSnapshot()
{
    RadioData = RadioDataBak;
}

bool IsModified()
{
    // Compares contents, so an edit that is put back by hand counts as no change.
    return !(RadioData == RadioDataBak);
}

void MarkSaved()
{
    LastSavedData = RadioData;
}

bool HasUnsavedChanges()
{
    return !(RadioData == LastSavedData);
}

} // namespace zq
