#include "ui/accounts/CalDavConnectionDialog.h"

#include "AccountBench.h"
#include "caldav/CalDavClient.h"
#include "caldav/CalDavRediscover.h"
#include "caldav/ServerAddress.h"
#include "support/HttpServer.h"
#include "support/SelfSigned.h"
#include "support/TestData.h"
#include "ui/accounts/CalDavCertificateDialog.h"

namespace {

QByteArray response(const QByteArray &href, const QByteArray &properties)
{
    return "<D:response><D:href>" + href + "</D:href><D:propstat><D:prop>" + properties
        + "</D:prop></D:propstat></D:response>";
}

QByteArray calendar(const QByteArray &href, const QByteArray &name)
{
    return response(href,
                    "<D:resourcetype><D:collection/><C:calendar/></D:resourcetype><D:displayname>" + name
                        + "</D:displayname><CS:getctag>7</CS:getctag><D:sync-token>t7</D:sync-token>");
}

/// The server of alice, whose password is "s3cret", with two empty calendars.
HttpServer::Reply answer(const HttpServer::Request &request)
{
    if (request.headers.value("authorization") != "Basic " + QByteArray("alice:s3cret").toBase64())
        return { .status = 401, .body = {}, .headers = {} };
    QByteArray responses;
    if (request.body.contains("current-user-principal"))
        responses = response("/", "<D:current-user-principal><D:href>/alice/</D:href></D:current-user-principal>");
    else if (request.body.contains("calendar-home-set"))
        responses = response("/alice/", "<C:calendar-home-set><D:href>/alice/cal/</D:href></C:calendar-home-set>");
    else if (request.headers.value("depth") == "1" && request.method == "PROPFIND")
        responses = calendar("/alice/cal/work/", "Work") + calendar("/alice/cal/family/", "Family");
    return { .status = 207,
             .body = "<D:multistatus xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:caldav\" "
                     "xmlns:CS=\"http://calendarserver.org/ns/\">"
                 + responses + "</D:multistatus>",
             .headers = {} };
}

using Prepare = std::function<void(CalDavConnectionDialog &)>;

}

Q_DECLARE_METATYPE(Prepare)

class tst_CalDavConnectionDialog : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_server = std::make_unique<HttpServer>();
        m_server->setHandler(answer);
        m_bench = std::make_unique<AccountBench>(m_server->url().toString());
    }
    void cleanup() { m_bench.reset(); }

    void takesAddressesApart_data()
    {
        columns<QString, QString>("typed", "parts");
        row("as it is", "https://dav.test/a%20b/?c=d", "https://dav.test/a%20b/?c=d  ");
        row("host", " dav.test ", "https://dav.test  ");
        row("host and port", "localhost:5232/alice", "https://localhost:5232/alice  ");
        row("all of it", "http://al%40x.test:p%3Aw%2F@dav.test:80/", "http://dav.test:80/ al@x.test p:w/");
        row("without a scheme", "alice:pw@dav.test", "https://dav.test alice pw");
        row("no address", "https://", "https://  ");
    }
    void takesAddressesApart()
    {
        QFETCH(const QString, typed);
        const ServerAddress address = ServerAddress::read(typed);
        QTEST(address.url + u' ' + address.username + u' ' + address.password, "parts");
    }

    void addsWhatWasPicked()
    {
        QVERIFY(state()->accounts()->remove(m_bench->account.id));
        CalDavConnectionDialog dialog(state());
        dialog.show();
        QString withLogin = m_server->url().toString();
        QTest::keyClicks(field(dialog, Url), withLogin.replace(u"//"_s, u"//alice:s3cret@"_s));
        QTest::keyClick(field(dialog, Url), Qt::Key_Return);
        QCOMPARE(dialog.statusText(), u"Connecting…"_s);
        QCOMPARE(field(dialog, Url)->text() + field(dialog, User)->text() + field(dialog, Password)->text(),
                 m_server->url().toString() + u"alices3cret"_s);
        QTRY_COMPARE(list(dialog)->count(), 2);
        QCOMPARE(dialog.statusText(), u"Found 2 calendar(s). Pick which to add."_s);
        list(dialog)->item(1)->setCheckState(Qt::Unchecked);
        QTest::keyClick(list(dialog), Qt::Key_Return);
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));

        const Account account = state()->accounts()->getById(dialog.resultAccountId()).value();
        QCOMPARE(account.name + account.type + account.username, u"CalDAV (127.0.0.1)caldavalice"_s);
        QCOMPARE(account.serverUrl, m_server->url().toString());
        QCOMPARE(account.calendarHomeSet, m_server->url(u"/alice/cal/"_s).toString());
        QCOMPARE(account.principalUrl, m_server->url(u"/alice/"_s).toString());
        QCOMPARE(m_bench->calendars(account.id), u"Work"_s);
        QVERIFY(CalDavRediscover::isDeclined(state(), account.id, m_server->url(u"/alice/cal/family/"_s).toString()));
        // The first sync has begun; its discovery brings back nothing.
        QTRY_VERIFY(std::ranges::count(m_server->requests(), "REPORT", &HttpServer::Request::method) >= 1);
        QTRY_VERIFY(!state()->isSyncing());
        QCOMPARE(m_bench->calendars(account.id), u"Work"_s);
        QVERIFY(m_bench->prompts.asked.isEmpty());
        QVERIFY(m_bench->secrets().contains("s3cret"));
        for (const char *name : { "calendar.db", "calendar.db-wal" }) {
            QFile file(m_bench->scratch.path(QLatin1StringView(name)));
            QVERIFY(!file.exists() || (file.open(QIODevice::ReadOnly) && !file.readAll().contains("s3cret")));
        }
    }

    void refusesToAddWhatIsNotReady_data()
    {
        columns<Prepare, QString>("prepare", "told");
        row("another address since", Prepare([](auto &dialog) {
                discover(dialog);
                QTest::keyClick(field(dialog, Url), Qt::Key_X);
                dialog.accept();
            }),
            "Discover first: Click \"Discover Calendars\" before saving.");
        row("none picked", Prepare([](auto &dialog) {
                discover(dialog);
                list(dialog)->item(0)->setCheckState(Qt::Unchecked);
                list(dialog)->item(1)->setCheckState(Qt::Unchecked);
                dialog.accept();
            }),
            "Pick at least one: Select one or more calendars to add.");
        row("there already", Prepare([](auto &dialog) {
                discover(dialog);
                dialog.accept();
            }),
            "Already added: This server is already added as \"Home\". Its calendars are already available — no need to "
            "add it again.");
        row("no user name", Prepare([](auto &dialog) {
                field(dialog, User)->setText(u"  "_s);
                searchButton(dialog)->click();
            }),
            "Enter the server URL and your username first.");
        row("wrong password", Prepare([](auto &dialog) {
                field(dialog, Password)->setText(u"s3cret "_s);
                searchButton(dialog)->click();
                QTRY_VERIFY(!dialog.problemText().isEmpty());
            }),
            "The server rejected the username or password.");
    }
    void refusesToAddWhatIsNotReady()
    {
        QFETCH(const Prepare, prepare);
        CalDavConnectionDialog dialog(state());
        fillIn(dialog);
        prepare(dialog);
        QString told = dialog.problemText();
        for (const Prompt::ScopedAnswers::Asked &asked : m_bench->prompts.asked)
            told += asked.title + u": "_s + asked.text;
        QTEST(told, "told");
        QCOMPARE(state()->accounts()->getAll().size(), 2);
    }

    void aSearchCanBeStopped()
    {
        m_server->enqueue({ .status = 207, .body = {}, .headers = {}, .fault = HttpServer::Fault::Hang });
        CalDavConnectionDialog dialog(state());
        fillIn(dialog);
        searchButton(dialog)->click();
        QVERIFY(!field(dialog, Url)->isEnabled());
        QCOMPARE(searchButton(dialog)->text(), u"Cancel"_s);
        QTRY_COMPARE(m_server->requests().size(), 1);
        searchButton(dialog)->click();
        QVERIFY(field(dialog, Url)->isEnabled() && dialog.statusText().isEmpty());
        discover(dialog);
        QCOMPARE(list(dialog)->count(), 2);
    }

    void saysThatAPasswordCannotBeKept()
    {
        qputenv("CALENDAR_TOKEN_STORE", "file:/dev/null/secrets.json");
        QVERIFY(state()->accounts()->remove(m_bench->account.id));
        CalDavConnectionDialog dialog(state());
        fillIn(dialog);
        discover(dialog);
        dialog.accept();
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(m_bench->prompts.asked.size(), 1);
        QCOMPARE(m_bench->prompts.asked.first().title, u"Password not saved"_s);
    }

    void editingPicksAgain_data()
    {
        columns<bool, QString>("sayYes", "calendars");
        row("agreed", true, "Family");
        row("thought better of it", false, "Work Gone");
    }
    void editingPicksAgain()
    {
        QFETCH(const bool, sayYes);
        const Account account = m_bench->account;
        m_bench->givePassword();
        Calendar calendar;
        calendar.accountId = account.id;
        for (const char *path : { "alice/cal/work/", "bob/cal/" }) {
            calendar.id = calendar.name = path[0] == 'a' ? u"Work"_s : u"Gone"_s;
            calendar.url = u"http://old-name.test/"_s + QLatin1StringView(path);
            QVERIFY(state()->calendars()->insert(calendar));
            ++calendar.sortOrder;
        }
        CalDavRediscover::decline(state(), account.id, { m_server->url(u"/alice/cal/family/"_s).toString() });

        CalDavConnectionDialog dialog(state(), account);
        field(dialog, Url)->setText(m_server->url(u"/alice/"_s).toString());
        discover(dialog); // with the stored password
        QCOMPARE(list(dialog)->item(0)->checkState(), Qt::Checked);
        QCOMPARE(list(dialog)->item(1)->checkState(), Qt::Unchecked);
        list(dialog)->item(0)->setCheckState(Qt::Unchecked);
        list(dialog)->item(1)->setCheckState(Qt::Checked);
        m_bench->prompts.sayYes = sayYes;
        dialog.accept();
        const QString question = m_bench->prompts.asked.last().text;
        QVERIFY(question.contains(u"\"Work\""_s) && question.contains(u"\"Gone\""_s));
        QTRY_COMPARE(dialog.result(), int(sayYes ? QDialog::Accepted : QDialog::Rejected));
        QTEST(m_bench->calendars(account.id), "calendars");
        QCOMPARE(CalDavRediscover::isDeclined(state(), account.id, calendar.url), sayYes);
    }

    void aNewPasswordIsTriedBeforeItIsStored_data()
    {
        columns<QString, bool, QString>("typed", "sayYes", "stored");
        row("right", "s3cret", false, "s3cret");
        row("wrong", "wr0ng", false, "old");
        row("wrong, and wanted", "wr0ng", true, "wr0ng");
    }
    void aNewPasswordIsTriedBeforeItIsStored()
    {
        QFETCH(const QString, typed);
        QFETCH(const bool, sayYes);
        QFETCH(const QString, stored);
        m_bench->scheduler.credentials()->setCaldavPassword(m_bench->account.id, u"old"_s, state(), [](bool) {});
        m_bench->prompts.sayYes = sayYes;
        CalDavConnectionDialog dialog(state(), m_bench->account);
        field(dialog, Password)->setText(typed);
        dialog.accept();
        QTRY_COMPARE(m_bench->prompts.asked.size(), qsizetype(typed != u"s3cret"));
        QTRY_COMPARE(dialog.result(), int(stored == typed ? QDialog::Accepted : QDialog::Rejected));
        QTRY_VERIFY(m_bench->secrets().contains(stored.toUtf8()));
        QTRY_VERIFY(!state()->isSyncing());
    }

    void aCertificateIsTrustedByItsOwner()
    {
        const QSslConfiguration tls = selfSigned();
        const QString sha256 =
            QString::fromLatin1(tls.localCertificate().digest(QCryptographicHash::Sha256).toHex().toUpper());
        HttpServer server(tls);
        server.setHandler(answer);
        Account &account = m_bench->account;
        account.serverUrl = server.url().toString();
        account.trustedCertSha256 = u"AB12"_s;
        account.pendingCertSha256 = sha256;
        QVERIFY(state()->accounts()->update(account));

        CalDavConnectionDialog dialog(state(), account);
        field(dialog, Password)->setText(u"s3cret"_s);
        searchButton(dialog)->click();
        CalDavCertificateDialog *question = nullptr;
        QTRY_VERIFY((question = dialog.findChild<CalDavCertificateDialog *>()));
        QStringList texts;
        for (const QLabel *label : question->findChildren<QLabel *>())
            texts.append(QString(label->text()).remove(u'\n'));
        QVERIFY(texts.contains(CalDavClient::formatFingerprint(sha256)) && texts.contains(u"AB:12"_s));
        question->reject();
        QTRY_COMPARE(dialog.problemText(), u"Connection cancelled, certificate not trusted."_s);
        QTRY_VERIFY(!dialog.findChild<CalDavCertificateDialog *>());

        searchButton(dialog)->click();
        QTRY_VERIFY((question = dialog.findChild<CalDavCertificateDialog *>()));
        question->accept();
        QCOMPARE(dialog.statusText(), u"Certificate trusted. Retrying…"_s);
        QTRY_COMPARE(list(dialog)->count(), 2);
        dialog.accept();
        QTRY_COMPARE(dialog.result(), int(QDialog::Accepted));
        const Account stored = m_bench->stored();
        QCOMPARE(stored.trustedCertSha256 + stored.pendingCertSha256, sha256);
        QTRY_VERIFY(std::ranges::count(server.requests(), "REPORT", &HttpServer::Request::method) >= 2);
        QTRY_VERIFY(!state()->isSyncing());
    }

private:
    enum Field { Url, User, Password, Name };

    AppState *state() { return m_bench->state; }
    static QLineEdit *field(const QDialog &dialog, Field which) { return dialog.findChildren<QLineEdit *>().at(which); }
    static QListWidget *list(const QDialog &dialog) { return dialog.findChild<QListWidget *>(); }

    static QPushButton *searchButton(const QDialog &dialog) { return dialog.findChild<QPushButton *>(u"discover"_s); }

    void fillIn(const QDialog &dialog)
    {
        field(dialog, Url)->setText(m_server->url().toString());
        field(dialog, User)->setText(u"alice"_s);
        field(dialog, Password)->setText(u"s3cret"_s);
    }

    static void discover(const QDialog &dialog)
    {
        searchButton(dialog)->click();
        QTRY_VERIFY(list(dialog)->count() > 0);
    }

    std::unique_ptr<HttpServer> m_server;
    std::unique_ptr<AccountBench> m_bench;
};

QTEST_MAIN(tst_CalDavConnectionDialog)
#include "tst_CalDavConnectionDialog.moc"
