#pragma once
// The program's shared state. Every form reads and writes these directly, on the one
// user-interface thread; resetGlobals() puts them back to their values before start-up.

#include "image.h"

#include <QString>
#include <QStringList>

namespace zq {

using Freq10 = qint64;   // a frequency in units of 10 Hz: 446.00625 MHz is 44600625

struct BandLimits {
    Freq10 rxMin, rxMax, txMin, txMax;
};

extern Image RadioData;       // the memory image
extern Image RadioDataBak;    // its snapshot: touched only by SaveSnapshot, RestoreSnapshot, IsModified
extern Image LastSavedData;   // the image as last saved, opened, read from the radio or reset

extern quint8 ModelCode;
extern double RxFreqMin, RxFreqMax, TxFreqMin, TxFreqMax;   // MHz, set only by SetBandLimits
extern BandLimits Band;                                      // the same limits, exact, in 10 Hz

extern QStringList ToneList;
extern quint8 Language;       // 0 English, 1 Chinese
extern int ComPort;           // 1-20
extern quint8 CloneMode;      // 0 read, 1 write
extern quint8 OpenForms;      // flag 1: the channel list is open
extern quint8 ViewFlags;      // 1 tree, 2 tool bar, 4 status strip
extern int CurRow;            // channel list row 1-203
extern int CurCol;            // channel list column 1-10
extern int ChannelGridRows;
extern int ChannelGridCols;
extern QString FileName;
extern QString NoteFileName;
extern QString AppPath;       // the program's folder, with a trailing separator

extern quint8 CurrentDtmfMemory;   // the DTMF memory box 0-15 the special-call composer writes into

void resetGlobals();

// Snapshot operations.
void SaveSnapshot();
void RestoreSnapshot();
bool IsModified();

// The last saved state, which the questions about unsaved work compare against.
void MarkSaved();
bool HasUnsavedChanges();

} // namespace zq
