/*
 * Shows topics cut out of one HTML file. Requests by number, by link, for the contents or for the
 * previous topic all go through openTopic(), which loads the file on first need, looks the id up
 * in m_topics and shows the topic or a notice. It also keeps m_currentTopic and m_history, on
 * which the Back button depends. Requests from the program then call bringToFront(), while links
 * and Back work in the window already open.
 */
#include "ui/platform/helpwindow.h"

#include "ui/platform/screenfit.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace {

const QString ContentsId = u"contents"_s;

QString topicId(int contextNumber)
{
    return u"topic-"_s + QString::number(contextNumber);
}

}

HelpWindow::HelpWindow(const QString &helpFilePath, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_helpFilePath(helpFilePath)
{
    setObjectName(u"helpWindow"_s);
    setWindowTitle(u"Vocabrix Help"_s);
    // An open help window never keeps the program running once its main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    contentsButton = new QPushButton(u"&Contents"_s, this);
    contentsButton->setObjectName(u"contentsButton"_s);
    backButton = new QPushButton(u"&Back"_s, this);
    backButton->setObjectName(u"backButton"_s);
    backButton->setEnabled(false);
    helpText = new QTextBrowser(this);
    helpText->setObjectName(u"helpText"_s);
    helpText->setAccessibleName(u"Help topic"_s);
    // Links are topics of this file; they are followed here, never handed to other programs.
    helpText->setOpenLinks(false);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(contentsButton);
    buttons->addWidget(backButton);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(helpText);
    resize(620, 520);
    ScreenFit::fitOnFirstShow(this);

    // Escape puts the help away, as it closes the program's other windows.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    connect(contentsButton, &QPushButton::clicked, this, &HelpWindow::showIndex);
    connect(backButton, &QPushButton::clicked, this, &HelpWindow::goBack);
    connect(helpText, &QTextBrowser::anchorClicked, this, &HelpWindow::linkClicked);
}

void HelpWindow::showContext(int contextNumber)
{
    openTopic(topicId(contextNumber), u"context number %1"_s.arg(contextNumber));
    bringToFront();
}

void HelpWindow::showIndex()
{
    openTopic(ContentsId, u"contents"_s);
    bringToFront();
}

void HelpWindow::quit()
{
    // Only hides: the topics read, the topic shown and the steps back remain for the next request.
    hide();
}

bool HelpWindow::loadHelpFile()
{
    // One successful read serves the window's whole life, so later changes to the file are not
    // seen.
    if (m_loaded)
        return true;
    QFile file(m_helpFilePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(file.readAll());

    static const QRegularExpression style(u"<style[^>]*>(.*?)</style>"_s,
                                          QRegularExpression::DotMatchesEverythingOption
                                              | QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch styleMatch = style.match(text);
    // A default style sheet affects only HTML set after it, so it has to be in place before
    // openTopic() calls setHtml().
    if (styleMatch.hasMatch())
        helpText->document()->setDefaultStyleSheet(styleMatch.captured(1));

    // The id must be the first attribute and in double quotes. The match ends at the first closing
    // tag, so a section nested in another would cut the outer one short.
    static const QRegularExpression section(u"<section\\s+id=\"([^\"]+)\"[^>]*>(.*?)</section>"_s,
                                            QRegularExpression::DotMatchesEverythingOption
                                                | QRegularExpression::CaseInsensitiveOption);
    m_topics.clear();
    // Where two sections share an id, the later one replaces the earlier.
    for (const QRegularExpressionMatch &match : section.globalMatch(text))
        m_topics.insert(match.captured(1), match.captured(2));
    m_loaded = true;
    return true;
}

void HelpWindow::openTopic(const QString &id, const QString &missingName)
{
    // Leaving topic-410 for topic-420 records topic-410. Asking again for the topic on screen
    // records nothing, nor does leaving a notice, as the current topic is then empty.
    if (!m_currentTopic.isEmpty() && m_currentTopic != id) {
        m_history.append(m_currentTopic);
        backButton->setEnabled(true);
    }
    if (!loadHelpFile()) {
        m_currentTopic.clear();
        showNotice(u"Help is not available"_s,
                   u"<p>The help file could not be opened:</p><p><b>%1</b></p>"
                   "<p>Vocabrix looks for <b>vocabrix-help.html</b> in its own folder. Put the file "
                   "back there, or install the program again, and ask for help once more.</p>"_s
                       .arg(m_helpFilePath.toHtmlEscaped()));
        return;
    }
    const auto topic = m_topics.constFind(id);
    if (topic == m_topics.constEnd()) {
        // The topic left for this notice is already in the history, so Back returns to it; the
        // notice itself is never recorded.
        m_currentTopic.clear();
        // The two-argument arg() fills both places in one pass, so a "%2" within the name is not
        // taken for a place to fill.
        showNotice(u"Topic not found"_s,
                   u"<p>The help file has no topic for %1.</p><p><b>%2</b></p>"_s
                           .arg(missingName.toHtmlEscaped(), m_helpFilePath.toHtmlEscaped())
                       + (m_topics.contains(ContentsId) ? u"<p><a href=\"#contents\">Contents</a></p>"_s
                                                        : QString()));
        return;
    }
    m_currentTopic = id;
    helpText->setHtml(*topic);
}

void HelpWindow::showNotice(const QString &title, const QString &text)
{
    helpText->setHtml(u"<h1>"_s + title.toHtmlEscaped() + u"</h1>"_s + text);
}

void HelpWindow::linkClicked(const QUrl &link)
{
    // Only links inside this file lead anywhere: "#topic-410", "#contents".
    if (!link.scheme().isEmpty() || !link.path().isEmpty() || link.fragment().isEmpty())
        return;
    // The fragment comes without its "#", just as the ids are stored.
    openTopic(link.fragment(), u"\"%1\""_s.arg(link.fragment()));
}

void HelpWindow::goBack()
{
    if (m_history.isEmpty())
        return;
    // With contents and topic-410 in the history and topic-420 on screen, Back shows topic-410 and
    // leaves contents for the next press.
    const QString previous = m_history.takeLast();
    backButton->setEnabled(!m_history.isEmpty());
    // Going back does not itself become a step to go back to.
    m_currentTopic.clear();
    openTopic(previous, u"\"%1\""_s.arg(previous));
}

void HelpWindow::bringToFront()
{
    // An open modal dialog (the editor, a quiz set-up) blocks every other window. Help asked for
    // from it must stay usable, so the help window stands over that dialog while it is open.
    QWidget *modal = QApplication::activeModalWidget();
    // The help window must not become its own transient parent.
    if (modal == this)
        modal = nullptr;
    // Before the first show there is no native window, and the transient parent below is set on
    // that.
    if (!windowHandle())
        create();
    // With no modal dialog open this clears the tie to an earlier one.
    windowHandle()->setTransientParent(modal ? modal->window()->windowHandle() : nullptr);
    show();
    // show() alone leaves a minimized window minimized.
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}
