#include "AddStreamsDialog.h"
#include "AddressCheck.h"
#include "AppData.h"
#include "EventLoop.h"
#include "GLWidget.h"
#include "LoginDialog.h"
#include "OpenStreamDialog.h"
#include "PreferencesDialog.h"
#include "PreferencesPage.h"
#include "SettingsFile.h"
#include "SignupDialog.h"
#include "SoapLoginResponse.h"
#include "TestConsole.h"
#include "TutorialDialog.h"
#include "UpdateDialog.h"
#include "WindowDialogs.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace
{

/// A language that is a third longer than English.
class LongLanguage : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }
    QString translate(char const*, char const* text, char const*, int) const override
    {
        QString const source = QString::fromUtf8(text);
        QString more;
        while (more.size() * 3 < source.size())
            more += more.size() % 6 == 5 ? ' ' : 'o';
        return source + more;
    }
};

class DialogsTest : public testing::Test
{
protected:
    DialogsTest()
    {
        settingsFile().clear();
        settingsFile().setValue("application/service/url", "http://127.0.0.1:9"); // Nobody is there.
        _appData.initialize(&_window);
        _surface = std::make_unique<GLWidget>(_appData, &_window);
        _dialogs = std::make_unique<WindowDialogs>(_appData, *_surface, _window);
    }
    ~DialogsTest() override
    {
        _dialogs.reset();
        _surface.reset();
        _appData.uninitialize();
    }

    /// Does something with each dialog while it is open, and with each page of those that have several.
    void withEach(std::function<void(QWidget& dialog, std::string const& name)> const& work)
    {
        for (int i = 0; i < windowDialogCount; ++i)
            withOpen(_dialogs->dialog(static_cast<WindowDialog>(i)), work);
        SoapLoginResponse update;
        update.updateVersion = "3.3";
        update.updateMessage = "It is better.";
        update.updateUrl = "https://example.com/x";
        auto* const offer = new UpdateDialog(_appData, update, &_window); // Goes when it is closed.
        withOpen(*offer, work);
        LoginDialog login(_appData, &_window);
        withOpen(login, work);
        SignupDialog signup(_appData, &_window);
        withOpen(signup, work);
    }

    void withOpen(QWidget& dialog, std::function<void(QWidget& dialog, std::string const& name)> const& work)
    {
        dialog.show();
        ASSERT_TRUE(dialog.isVisible());
        std::string const name = dialog.objectName().toStdString();
        auto* const preferences = qobject_cast<PreferencesDialog*>(&dialog);
        auto* const tutorial = qobject_cast<TutorialDialog*>(&dialog);
        int const pages = preferences ? PreferencesDialog::pageCount : tutorial ? tutorial->pageCount() : 1;
        for (int page = 0; page < pages; ++page) {
            if (preferences)
                preferences->showPage(static_cast<PreferencesDialog::Page>(page));
            processPendingEvents();
            work(dialog, name + " page " + std::to_string(page));
            if (tutorial)
                for (auto* const button : dialog.findChildren<QPushButton*>())
                    if (button->isDefault() && page + 1 < pages)
                        button->click();
        }
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible()) << name;
        processPendingEvents();
    }

    QWidget _window;
    AppData _appData;
    std::unique_ptr<GLWidget> _surface;
    std::unique_ptr<WindowDialogs> _dialogs;
};

/// Parts of other widgets, which have names of their own only where those want it.
bool isPart(QWidget const* widget)
{
    QWidget const* const parent = widget->parentWidget();
    return widget->objectName().startsWith("qt_") || widget->inherits("QScrollBar") ||
           widget->inherits("QSizeGrip") || widget->inherits("QHeaderView") || widget->inherits("QSplitterHandle") ||
           widget->inherits("FittingScrollArea") || widget->inherits("QTableCornerButton") ||
           (parent && (qobject_cast<QAbstractSpinBox const*>(parent) || qobject_cast<QComboBox const*>(parent)));
}

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* const interface = QAccessible::queryAccessibleInterface(widget);
    return interface ? interface->text(QAccessible::Name) : QString();
}

std::string described(QWidget const* widget)
{
    auto const* const label = qobject_cast<QLabel const*>(widget);
    auto const* const button = qobject_cast<QAbstractButton const*>(widget);
    QString const text = label ? label->text() : button ? button->text() : QString();
    return QString("%1 \"%2\" %3").arg(widget->metaObject()->className(), widget->objectName(), text).toStdString();
}

/// What of a widget's text is not to be seen; empty if all is.
QString cutText(QWidget const* widget)
{
    QSize needed;
    auto const* const label = qobject_cast<QLabel const*>(widget);
    if (label && label->wordWrap())
        needed = QSize(0, label->heightForWidth(label->width()));
    else if (label || qobject_cast<QAbstractButton const*>(widget))
        needed = widget->minimumSizeHint();
    else if (auto const* const box = qobject_cast<QComboBox const*>(widget);
             box && box->sizeAdjustPolicy() == QComboBox::AdjustToContents)
        needed = box->minimumSizeHint();
    else if (qobject_cast<QAbstractSpinBox const*>(widget))
        needed = widget->minimumSizeHint();
    if (needed.width() <= widget->width() && needed.height() <= widget->height())
        return {};
    return QString("%1 x %2 of %3 x %4")
        .arg(widget->width())
        .arg(widget->height())
        .arg(needed.width())
        .arg(needed.height());
}

void expectNothingCut(QWidget& dialog, std::string const& name)
{
    for (QWidget const* const widget : dialog.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        EXPECT_TRUE(isPart(widget) || cutText(widget).isEmpty())
            << name << ": " << described(widget) << ' ' << qPrintable(cutText(widget));
        QRect const place(widget->mapTo(&dialog, QPoint(0, 0)), widget->size());
        EXPECT_TRUE(isPart(widget) || widget->width() == 0 || (place.left() >= 0 && place.right() < dialog.width()) ||
                    qobject_cast<QAbstractScrollArea*>(widget->parentWidget()))
            << name << ": " << described(widget) << " is beside the dialog";
    }
    for (QListWidget* const list : dialog.findChildren<QListWidget*>())
        if (list->accessibleName() == QCoreApplication::translate("PreferencesDialog", "Pages")) {
            int widest = 0;
            for (int row = 0; row < list->count(); ++row)
                widest = qMax(widest, list->fontMetrics().horizontalAdvance(list->item(row)->text()));
            EXPECT_GE(list->viewport()->width(), widest) << name;
        }
}

} // namespace

TEST_F(DialogsTest, EveryWidgetHasANameAndNoMnemonicIsThereTwice)
{
    withEach([](QWidget& dialog, std::string const& name) {
        std::multiset<QChar> mnemonics;
        for (QWidget* const widget : dialog.findChildren<QWidget*>()) {
            if (!widget->isVisible() || isPart(widget))
                continue;
            EXPECT_TRUE(widget->focusPolicy() == Qt::NoFocus || !accessibleName(widget).isEmpty())
                << name << ": " << described(widget);
            auto const* const label = qobject_cast<QLabel const*>(widget);
            auto const* const button = qobject_cast<QAbstractButton const*>(widget);
            QString const text = button ? button->text() : label && label->buddy() ? label->text() : QString();
            if (QKeySequence const keys = QKeySequence::mnemonic(text); !keys.isEmpty())
                mnemonics.insert(keys.toString().back());
        }
        for (QChar const letter : mnemonics)
            EXPECT_EQ(mnemonics.count(letter), 1U) << name << ": " << letter.toLatin1();
    });
}

TEST_F(DialogsTest, NoTextIsCutInAnySizeNorInALongerLanguage)
{
    LongLanguage language;
    QFont const usual = QApplication::font();
    for (double const scale : {1.0, 1.5, 2.0}) {
        QFont font = usual;
        font.setPointSizeF(usual.pointSizeF() * scale);
        QApplication::setFont(font);
        _dialogs.reset();
        if (scale > 1.0)
            QCoreApplication::installTranslator(&language);
        _dialogs = std::make_unique<WindowDialogs>(_appData, *_surface, _window);
        SCOPED_TRACE(scale);
        withEach(expectNothingCut);
    }
    QCoreApplication::removeTranslator(&language);
    QApplication::setFont(usual);
}

TEST_F(DialogsTest, AnAddressIsJudgedAsItIsTypedAndKeptWithoutSecrets)
{
    using Kind = AddressCheck::Kind;
    std::pair<char const*, Kind> const cases[] = {
        {"", Kind::Nothing},           {"example.com/x", Kind::Nothing},    {"http://", Kind::Nothing},
        {"gopher://a", Kind::Nothing}, {"http://a b/", Kind::Nothing},      {" http://a/x ", Kind::Stream},
        {"MMS://a", Kind::Stream},     {"rtsp://[::1]:554/", Kind::Stream}, {"/tmp/x.mkv", Kind::File},
        {"file:///tmp/x", Kind::File}};
    for (auto const& [text, kind] : cases) {
        EXPECT_EQ(AddressCheck::of(text).kind, kind) << text;
        EXPECT_EQ(AddressCheck::of(text).words.isEmpty(), !*text) << text;
    }
    QStringList history;
    for (int i = 0; i < 30; ++i)
        history = OpenStreamDialog::extended(history, QString("http://ann:secret@host/%1").arg(i));
    EXPECT_EQ(history.size(), OpenStreamDialog::historyLength);
    EXPECT_EQ(OpenStreamDialog::extended(history, "http://host/15").constFirst(), "http://host/15");
    EXPECT_EQ(OpenStreamDialog::extended(history, "http://host/15").size(), history.size());
    EXPECT_FALSE(history.join(' ').contains("secret"));
}

TEST_F(DialogsTest, LinesThatAreNotReadStayAndDialogsGoWithTheWindow)
{
    auto& dialog = static_cast<QDialog&>(_dialogs->dialog(WindowDialog::AddStreams));
    auto* const text = dialog.findChild<QPlainTextEdit*>("lines");
    QStringList lines("http://127.0.0.1:9/x");
    for (int i = 1; i < AddStreamsDialog::mostLines + 50; ++i)
        lines.append("/nowhere/" + QString::number(i));
    text->setPlainText(lines.join('\n'));
    dialog.accept();
    EXPECT_EQ(text->toPlainText(), lines.mid(1).join('\n'));

    _dialogs->open(WindowDialog::Keys);
    _dialogs->onWindowVisibilityChanged(false);
    EXPECT_FALSE(_dialogs->dialog(WindowDialog::Keys).isVisible());
    _dialogs->onWindowVisibilityChanged(true);
    EXPECT_TRUE(_dialogs->dialog(WindowDialog::Keys).isVisible());
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(DialogsTest, TestModeOpensItsConsoleWhichKeepsWhatItFindsOut)
{
    _appData.settings.setTestMode(true);
    auto* const console = qobject_cast<TestConsole*>(_dialogs->existingDialog(WindowDialog::TestConsole));
    ASSERT_TRUE(console && console->isVisible());
    emit _appData.channelTestEvent({"1", "=cmd|\"x\"", false, "gone,\naway"});
    emit _appData.channelTestEvent({"2", "Good", true, {}});
    EXPECT_EQ(console->model().failures(), 1);
    QByteArray const csv = console->model().csv();
    EXPECT_TRUE(csv.contains(",\"'=cmd|\"\"x\"\"\",\"1\",no,\"gone, away\"\r\n")) << csv.constData();
    EXPECT_TRUE(csv.contains(",\"Good\",\"2\",yes,\"\"\r\n"));
    for (int i = 0; i < TestEventModel::mostEvents; ++i)
        console->model().add({"3", "More", true, {}}, QDateTime::currentDateTime());
    EXPECT_EQ(console->model().rowCount(), TestEventModel::mostEvents);
    EXPECT_EQ(console->model().failures(), 0);
    _appData.settings.setTestMode(false);
}
