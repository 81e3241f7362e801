#pragma once
// The whole application on the factory image, and every one of its forms opened in turn as a
// user opens it (the main window with its tree and the channel list, every modal dialog with the
// composers they open, both two-tone pages, the memory map, the embedded-information window).

#include "forms/fakes.h"
#include "forms/modal.h"
#include "support/appfont.h"

#include "channels/install.h"
#include "core/defaults.h"
#include "core/globals.h"
#include "link/frmemb.h"
#include "mainwindow/frmcomport.h"
#include "mainwindow/mdiform1.h"
#include "forms/gridedit.h"
#include "forms/plugins.h"
#include "settings/install.h"
#include "signalling/install.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace zq::test {

struct WholeApp {
    TempSettings settings;
    ScriptedMessageBoxes boxes;
    ScriptedFileDialogs files;
    PortProbe previousProbe = setPortProbe([](const QString &) { return PortState{}; });
    std::unique_ptr<MDIForm1> window;

    explicit WholeApp(quint8 language)
    {
        resetGlobals();
        clearPlugins();
        channels::install();
        settings::install();
        signalling::install();
        window = std::make_unique<MDIForm1>();
        window->MainBar_ToolClick(language == 1 ? QStringLiteral("miChinese") : QStringLiteral("miEnglish"));
        InitFactoryChannels();
        window->RefreshAll();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    ~WholeApp()
    {
        window.reset();
        clearPlugins();
        setPortProbe(previousProbe);
    }
};

// Each form is handed to `look` while it is shown, under the name it is known by ("frm2Tone:1"
// for the second page), then closed.
using FormLook = std::function<void(const QString &name, QWidget *form)>;

namespace everyform {

// Runs `open`, which shows a modal dialog; `look` sees it from inside its event loop, after
// `within` has opened what the dialog opens itself.
inline void modal(const QString &name, const std::function<void()> &open, const FormLook &look,
                  const std::function<void(QDialog *)> &within = {})
{
    bool seen = false;
    onModalOnceUp([&](QDialog *d) {
        QVERIFY(QTest::qWaitForWindowExposed(d));
        look(name, d);
        if (within)
            within(d);
        d->reject();
    }, &seen);
    open();
    QTest::qWait(0);
    QVERIFY2(seen, qPrintable(name + QStringLiteral(" came up")));
}

// A composer a dialog opens with one of its buttons.
inline std::function<void(QDialog *)> composer(const QString &name, const char *button, const FormLook &look)
{
    return [name, button, look](QDialog *owner) {
        auto *b = owner->findChild<QPushButton *>(QLatin1String(button));
        QVERIFY2(b, button);
        bool seen = false;
        onNextModal([&](QDialog *d) {
            QVERIFY(QTest::qWaitForWindowExposed(d));
            look(name, d);
            d->reject();
        }, &seen);
        b->click();
        QVERIFY2(seen, qPrintable(name + QStringLiteral(" came up")));
    };
}

} // namespace everyform

inline void forEveryForm(WholeApp &app, const FormLook &look)
{
    using everyform::composer;
    using everyform::modal;
    MDIForm1 *w = app.window.get();
    look(QStringLiteral("MDIForm1"), w);
    const auto tool = [w](const char *key) {
        return [w, key] {
            QAction *a = w->findChild<QAction *>(QLatin1String(key));
            QVERIFY2(a, key);
            a->trigger();
        };
    };
    const auto dialog = [w](const char *name) { return [w, name] { runDialog(QLatin1String(name), w); }; };
    for (const char *name : {"frmEdit", "frmMemoryMap", "frmOption", "frmSC", "frmEmg", "frmkey", "frmNote"})
        modal(QLatin1String(name), dialog(name), look);
    modal(QStringLiteral("frmDTMF"), dialog("frmDTMF"), look, composer(QStringLiteral("frmSpecialDTMF"), "Command1", look));
    modal(QStringLiteral("frm2Tone"), dialog("frm2Tone"), look, [&look](QDialog *d) {
        auto *pages = d->findChild<QTabWidget *>();
        QVERIFY(pages);
        pages->setCurrentIndex(1);
        look(QStringLiteral("frm2Tone:1"), d);
    });
    modal(QStringLiteral("frm5Tone"), dialog("frm5Tone"), look, [&look](QDialog *d) {
        composer(QStringLiteral("frmSpecial"), "Command2", look)(d);
        composer(QStringLiteral("frmSpecial1"), "Command1", look)(d);
    });
    modal(QStringLiteral("frmModel"), tool("miModel Information"), look);
    modal(QStringLiteral("frmAbout"), tool("miAbout"), look);
    modal(QStringLiteral("frmComPort"), tool("miCommunication Port"), look);
    {
        Image information;
        link::frmEmb emb(information, w);
        emb.show();
        QVERIFY(QTest::qWaitForWindowExposed(&emb));
        look(QStringLiteral("frmEmb"), &emb);
    }
}

// Runs `look` on the one form known as `name` (as forEveryForm names it) while it is shown; false
// when no such form came up.
inline bool lookAt(WholeApp &app, const QString &name, const std::function<void(QWidget *form)> &look)
{
    bool looked = false;
    forEveryForm(app, [&](const QString &n, QWidget *form) {
        if (n == name) {
            looked = true;
            look(form);
        }
    });
    return looked;
}

// The grid editor of `form`'s grid (its first), or nullptr.
inline GridEdit *gridEditOf(QWidget *form)
{
    return form->findChildren<GridEdit *>().value(0);
}

struct TestScreen {
    QSize size;             // in device pixels, as the screen's resolution
    qreal pixelRatio = 1;   // the desktop's scale: 1.25 for 125 %
};

// Runs the test object of class T on offscreen screens side by side, the first the primary one,
// whatever screen the environment asks for. Qt's offscreen platform reads its screens from a
// configuration file; their scales are Qt's own per-screen scale factors, which every Qt applies
// to its windows on every platform.
template <class T>
int runOnScreens(const QList<TestScreen> &screens, int argc, char **argv)
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    QStringList entries;
    QStringList scales;
    int x = 0;
    for (const TestScreen &s : screens) {
        const QString name = QStringLiteral("screen%1").arg(entries.size());
        entries << QStringLiteral(R"({"name": "%1", "x": %2, "y": 0, "width": %3, "height": %4,
            "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1})")
                       .arg(name).arg(x).arg(s.size.width()).arg(s.size.height());
        scales << QStringLiteral("%1=%2").arg(name).arg(s.pixelRatio);
        x += s.size.width();
    }
    file.write(QStringLiteral(R"({"screens": [%1]})").arg(entries.join(QLatin1Char(','))).toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    qputenv("QT_SCREEN_SCALE_FACTORS", scales.join(QLatin1Char(';')).toLocal8Bit());
    qunsetenv("QT_SCALE_FACTOR");
    QApplication app(argc, argv);
    T test;
    return QTest::qExec(&test, argc, argv);
}

// Runs the test object of class T on one offscreen screen `size` large.
template <class T>
int runOnScreen(QSize size, int argc, char **argv)
{
    return runOnScreens<T>({{size}}, argc, argv);
}

} // namespace zq::test
