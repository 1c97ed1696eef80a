#include "caldav/CollectionJob.h"

#include "caldav/CalDavRediscover.h"
#include "caldav/SilenceGuard.h"
#include "support/HttpServer.h"
#include "support/ScratchState.h"
#include "support/TestData.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Fault = HttpServer::Fault;

namespace {

HttpServer::Reply status(int number, Fault fault = Fault::None)
{
    return { .status = number, .body = {}, .headers = {}, .fault = fault };
}

}

class tst_CollectionJob : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_server = std::make_unique<HttpServer>();
        m_state = std::make_unique<ScratchState>();
        m_account = {};
        m_account.id = u"account"_s;
        m_account.type = AccountType::CalDAV;
        m_account.serverUrl = m_server->url().toString();
        m_account.username = u"alice"_s;
        m_account.calendarHomeSet = m_server->url(u"/alice/"_s).toString();
        QVERIFY(state()->accounts()->insert(m_account));
        makeJob();
    }
    void cleanup()
    {
        SilenceGuard::setHaste(1);
        m_job.reset();
    }

    void newCollectionsLieWhereTheAccountsCalendarsAre_data()
    {
        columns<QString, QString, QString>("homeSet", "sibling", "parent");
        row("home set", "http://h.test/cal/home", "http://h.test/other/work/", "http://h.test/cal/home/");
        row("home set without host", "/cal/a%20b/", "", "http://s.test/cal/a%20b/");
        row("beside a calendar", "", "http://h.test/u%2Fx/work/", "http://h.test/u%2Fx/");
        row("with the server", "", "", "http://s.test/dav/");
    }
    void newCollectionsLieWhereTheAccountsCalendarsAre()
    {
        QFETCH(const QString, sibling);
        QFETCH(const QString, homeSet);
        m_account.serverUrl = u"http://ann:secret@s.test/dav"_s;
        m_account.calendarHomeSet = homeSet;
        if (!sibling.isEmpty())
            addCalendar(sibling);
        const QString url = CollectionJob::newUrl(state(), m_account).toString(QUrl::FullyEncoded);
        QTEST(url.chopped(37), "parent"); // a UUID and a slash
        QVERIFY(url != CollectionJob::newUrl(state(), m_account).toString(QUrl::FullyEncoded));
    }

    void createsAndLooksWhetherItIsThere()
    {
        m_server->enqueue(status(201));
        m_server->enqueue(status(207));
        m_account.calendarHomeSet.clear();
        m_account.serverUrl = m_server->url(u"/alice/"_s).toString();
        QVERIFY(state()->accounts()->update(m_account));
        makeJob();
        Calendar wanted;
        wanted.name = u"Allotment & more"_s;
        wanted.color = u"#112233"_s;
        m_job->create(wanted);
        const Calendar stored = state()->calendars()->getById(end()).value();
        QCOMPARE(methods(), "MKCALENDAR PROPFIND"_ba);
        QVERIFY(m_server->requests().first().body.contains("Allotment &amp; more"));
        QCOMPARE(QUrl(stored.url).path().toUtf8(), m_server->requests().first().target);
        QCOMPARE(stored.name + stored.color + stored.timezone, u"Allotment & more#112233UTC"_s);
        QCOMPARE(stored.supportedComponents, u"[\"VEVENT\",\"VTODO\"]"_s);
        QCOMPARE(state()->accounts()->getById(m_account.id)->calendarHomeSet, m_account.serverUrl);
        // A discovery knows it again.
        CalDavParse::DiscoveredCalendar found;
        found.url = stored.url;
        QCOMPARE(CalDavRediscover::upsertDiscoveredCalendars(state(), m_account.id, { found }), 0);
    }

    void saysWhyNothingWasCreated_data()
    {
        columns<int, int, QString>("created", "verified", "message");
        row("refused", 403, 207,
            "Server refused (HTTP 403). Your account may not have permission to create calendars on this server.");
        row("not there", 201, 404,
            "Server returned success but the new calendar isn't reachable. This server may not support MKCALENDAR.");
        row("no answer", 0, 207, "Network error: ");
    }
    void saysWhyNothingWasCreated()
    {
        QFETCH(const int, created);
        QFETCH(const int, verified);
        QFETCH(const QString, message);
        m_server->enqueue(status(created, created == 0 ? Fault::Close : Fault::None));
        m_server->enqueue(status(verified));
        m_job->create({});
        QVERIFY(end().startsWith(message));
        QVERIFY(state()->calendars()->getByAccount(m_account.id).isEmpty());
    }

    void sendsOnlyWhatDiffers()
    {
        Calendar calendar = addCalendar(u"/alice/work/"_s);
        m_server->enqueue(status(207));
        calendar.name = u"Renamed"_s;
        m_job->edit(calendar);
        calendar.ctag = u"after a sync"_s;
        calendar.name = u"Work"_s;
        QVERIFY(state()->calendars()->update(calendar));
        QCOMPARE(end(), calendar.id);
        QCOMPARE(methods(), "PROPPATCH"_ba);
        QVERIFY(m_server->requests().first().body.contains("Renamed"));
        QVERIFY(!m_server->requests().first().body.contains("calendar-color"));
        const Calendar stored = state()->calendars()->getById(calendar.id).value();
        QCOMPARE(stored.name + stored.ctag, u"Renamedafter a sync"_s);

        makeJob();
        m_job->edit(stored);
        QCOMPARE(end(), calendar.id);
        makeJob();
        m_server->enqueue(status(403));
        calendar.color = u"#000001"_s;
        m_job->edit(calendar);
        QCOMPARE(end(),
                 u"Server refused (HTTP 403). You may not have permission to rename or recolour this calendar."_s);
        QCOMPARE(state()->calendars()->getById(calendar.id)->color, stored.color);
        QCOMPARE(methods(), "PROPPATCH PROPPATCH"_ba);
    }

    void provesThatTasksAreTaken_data()
    {
        columns<int, Fault, QString, QByteArray>("answer", "fault", "message", "methods");
        row("taken", 201, Fault::None, QString(), "PUT DELETE"_ba);
        row("refused", 403, Fault::None, "This calendar does not accept tasks (server returned HTTP 403).", "PUT"_ba);
        row("no answer", 0, Fault::Close, "Couldn't verify task support: The connection was closed", "PUT DELETE"_ba);
        row("silence", 0, Fault::Hang, "Couldn't verify task support: The server has stopped answering.",
            "PUT DELETE"_ba);
    }
    void provesThatTasksAreTaken()
    {
        QFETCH(const int, answer);
        QFETCH(const Fault, fault);
        QFETCH(const QString, message);
        QFETCH(const QByteArray, methods);
        Calendar calendar = addCalendar(u"/alice/work"_s); // not all of them end in a slash
        SilenceGuard::setHaste(fault == Fault::Hang ? 2000 : 1);
        m_server->enqueue(status(answer, fault));
        calendar.allowTasksOverride = true;
        m_job->edit(calendar);
        QVERIFY(end().startsWith(message.isEmpty() ? calendar.id : u"T "_s + message));
        QCOMPARE(state()->calendars()->getById(calendar.id)->allowTasksOverride, message.isEmpty());
        QTRY_COMPARE(this->methods(), methods);
        const HttpServer::Request put = m_server->requests().first();
        QVERIFY(put.target.startsWith("/alice/work/quillon-task-probe-") && put.target.endsWith(".ics"));
        QVERIFY(put.body.contains("\r\nBEGIN:VTODO\r\nUID:quillon-task-probe-"));
        QCOMPARE(m_server->requests().last().target, put.target);
    }

    void endsQuietlyAndLeavesNoProbe()
    {
        Calendar calendar = addCalendar(u"/alice/work/"_s);
        m_server->enqueue(status(0, Fault::Hang));
        calendar.allowTasksOverride = true;
        m_job->edit(calendar);
        QTRY_COMPARE(methods(), "PUT"_ba);
        m_job.reset();
        QTRY_COMPARE(methods(), "PUT DELETE"_ba);
        QVERIFY(m_ends.isEmpty());
    }

private:
    AppState *state() { return m_state->state(); }

    void makeJob()
    {
        m_ends.clear();
        m_job = std::make_unique<CollectionJob>(state(), m_account, u"secret"_s);
        const auto onEnd = [this](const QString &text) { m_ends.append(text); };
        connect(m_job.get(), &CollectionJob::succeeded, this, onEnd);
        connect(m_job.get(), &CollectionJob::failed, this, onEnd);
        connect(m_job.get(), &CollectionJob::tasksRefused, this,
                [onEnd](const QString &text) { onEnd(u"T "_s + text); });
    }

    Calendar addCalendar(const QString &pathOrUrl)
    {
        Calendar calendar;
        calendar.id = u"calendar"_s;
        calendar.accountId = m_account.id;
        calendar.url = pathOrUrl.startsWith(u'/') ? m_server->url(pathOrUrl).toString() : pathOrUrl;
        calendar.name = u"Work"_s;
        if (!state()->calendars()->insert(calendar))
            qFatal("cannot store a calendar");
        return calendar;
    }

    /// The calendar's id or what went wrong, once the job has ended, which it has not by the time it was started.
    QString end()
    {
        const bool endsLater = m_ends.isEmpty() && QTest::qWaitFor([this] { return !m_ends.isEmpty(); });
        return endsLater && m_ends.size() == 1 ? m_ends.first() : u"ended at once, twice or not at all"_s;
    }

    QByteArray methods() const
    {
        QByteArrayList all;
        for (const HttpServer::Request &request : m_server->requests())
            all.append(request.method);
        return all.join(' ');
    }

    std::unique_ptr<HttpServer> m_server;
    std::unique_ptr<ScratchState> m_state;
    Account m_account;
    std::unique_ptr<CollectionJob> m_job;
    QStringList m_ends;
};

QTEST_GUILESS_MAIN(tst_CollectionJob)
#include "tst_CollectionJob.moc"
