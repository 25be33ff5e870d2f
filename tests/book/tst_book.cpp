#include <book/bookmodel.h>
#include <book/bookstore.h>
#include <book/labaddress.h>
#include <book/starterbottles.h>

#include <QMutex>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTranslator>

#include <atomic>
#include <ctime>
#include <numeric>

using namespace molvera;
using namespace Qt::StringLiterals;

// The engines a book can live in, each running the whole table (the File step has its own rows).
enum class Engine { Sqlite, Postgres };
// Import a CSV row; edit a bottle from a stale reading; remove two starters, rename one, restore;
// search; copy a bottle of the user's own book in, twice; export and import again; overwrite or
// lock the book's file and open it again; open a lab book as a window does, read and edit it;
// 20 technicians search and edit a lab book of 10,000 bottles at once.
enum class Step { Import, Edit, Restore, Search, Copy, RoundTrip, File, Reach, Load };

// The time the calling thread has run, in ns.
qint64 threadCpu()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// The test server (scripts/testdatabase.sh): its superuser's connection string.
QString testServer()
{
    return qEnvironmentVariable("MOLVERA_TEST_LAB_BOOK");
}

// Runs SQL as the test server's superuser; its output, or "failed".
QString admin(const QString &sql, const QString &database = u"postgres"_s)
{
    if (sql.isEmpty())
        return {};
    QProcess psql;
    psql.start(u"psql"_s, {u"-XAtqv"_s, u"ON_ERROR_STOP=1"_s, u"-c"_s, sql,
                           testServer() + u" dbname="_s + database});
    psql.waitForFinished();
    return psql.exitCode() ? u"failed"_s : QString::fromUtf8(psql.readAll()).trimmed();
}

// A book of the starter bottles: a file, or a database of its own on the test server.
struct Book
{
    explicit Book(Engine engine)
    {
        if (engine == Engine::Sqlite)
            store.open(path);
        else if (admin(u"CREATE DATABASE "_s + database) != u"failed"_s)
            store.openLab(address), store.restoreStarterBottles(),
                admin(u"GRANT SELECT ON bottles, molvera_book TO molvera_bench"_s, database);
    }
    ~Book() { store.close(), admin(u"DROP DATABASE IF EXISTS %1 WITH (FORCE)"_s.arg(database)); }
    QTemporaryDir dir;
    QString path = dir.filePath(u"book.sqlite"_s);
    QString database = u"molvera_%1"_s.arg(QRandomGenerator::global()->generate());
    QString address = testServer() + u" dbname="_s + database;
    BookStore store;
};

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template<typename T> QTextStream &operator<<(QTextStream &out, const StoreResult<T> &result)
{
    const auto *refusal = std::get_if<StoreRefusal>(&result);
    if (refusal && refusal->current) // a conflict: the bottle as the book holds it
        return out << " refused " << int(refusal->reason) << ' ' << refusal->current->note;
    return refusal ? out << " refused " << int(refusal->reason) : out << " saved";
}

// "Sodium chloride" as a German desktop shows it.
struct German : QTranslator
{
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *text, const char *, int) const override
    {
        return text == "Sodium chloride"_ba ? u"Natriumchlorid"_s : QString();
    }
};

class tst_Book : public QObject
{
    Q_OBJECT
    German m_german;
    QString m_noServer; // why the test server cannot be used

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::installTranslator(&m_german);
        if (admin(u"SELECT 1"_s) != u"1"_s)
            m_noServer =
                u"No test server answers at MOLVERA_TEST_LAB_BOOK (scripts/testdatabase.sh)"_s;
    }

    void cases_data()
    {
        QTest::addColumn<Engine>("engine");
        QTest::addColumn<Step>("step");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("seen");
        using enum Step;
        for (const Engine engine : {Engine::Sqlite, Engine::Postgres}) {
            const bool file = engine == Engine::Sqlite;
            const auto row = [&](const char *name, Step step, const QString &text,
                                 const QString &seen) {
                QTest::addRow("%s, %s", file ? "SQLite" : "PostgreSQL", name)
                    << engine << step << text << seen;
            };
            row("empty name", Import, u" ,,M,1"_s, u"name 35"_s);
            row("zero strength", Import, u"x,,M,0"_s, u"strength 35"_s);
            row("w/w over 100 %", Import, u"x,,% w/w,101,1.2"_s, u"strength 35"_s);
            row("w/v over 100 % can be made", Import, u"x,,% w/v,120"_s, u"37"_s);
            row("w/w without gravity", Import, u"x,,% w/w,37"_s, u"specific_gravity 35"_s);
            row("gravity of 3", Import, u"x,,g/L,5,3"_s, u"specific_gravity 35"_s);
            row("unread formula", Import, u"x,Ca(OH,purity %,99"_s, u"formula 35"_s);
            row("unread formula, weight typed", Import, u"x,Ca(OH,M,9,,158"_s, u"37"_s);
            row("CAS check digit", Import, u"x,,M,1,,,7647-14-6"_s, u"cas 35"_s);
            row("name and formula there", Import, u"SODIUM CHLORIDE,NaCl,M,1"_s, u"36"_s);
            row("stale edit", Edit, {},
                u" saved refused 3 first refused 3 first refused 2 first"_s);
            row("restore adds back only removed", Restore, {}, u"33 2 mine 35"_s);
            row("name as shown", Search, u"natr"_s, u"Natriumchlorid|"_s);
            row("name start, then word start", Search, u"sulf"_s,
                u"Sulfuric acid 96 %|Copper(II) sulfate pentahydrate|Magnesium sulfate heptahydrate|"_s);
            row("formula start, then anywhere", Search, u"NA2"_s,
                u"Disodium hydrogen phosphate dihydrate|Sodium carbonate, anhydrous|EDTA disodium dihydrate|"_s);
            row("accents and case", Search, u"ACIDE ETHANO"_s, u"Acide éthanoïque|"_s);
            row("any hydrate dot", Search, u"CuSO4∙5"_s, u"Copper(II) sulfate pentahydrate|"_s);
            row("CAS digits", Search, u"7647"_s, u"Salt|"_s);
            row("SQL in a name", Search, u"x')"_s, u"x'); DROP TABLE bottles; --|"_s);
            row("copy from the user's book", Copy, u"Borax"_s, u" saved refused 6 0Borax 1Borax"_s);
            // Defused, a byte order mark, the same bottle back, the bad row named.
            const QString back = u" 1 Line 4, column strength: The strength must be more than 0."_s;
            row("round trip, RFC 4180", RoundTrip, u"bad,,M,0\r\n"_s, u"10"_s + back);
            row("round trip, decimal comma", RoundTrip, u"bad;;M;0\r\n"_s, u"11"_s + back);
            // The database's schema version, the mark, the bottles of an older version.
            if (!file) { // SQL run on the book first | the connection | SQL run once it is open
                const QString lab = u"{server} dbname={db}"_s, at = u"\n0 The lab book at "_s;
                const QString away = at + u"%1 cannot be reached: connection to server "_s;
                const QString socket = u"on socket \"{host}/.s.PGSQL.{port}\" failed: "_s;
                const QString without = u". molvera works without the lab book."_s;
                const QString drop = u"SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                     "WHERE datname = '{db}'"_s;
                row("newer book", Reach, u"UPDATE molvera_book SET version = 99|"_s + lab + u'|',
                    lab + at +
                        u"{host}:{port} was written by a newer molvera (book version 99; "
                        "this molvera knows versions up to 1). molvera left it as it is "
                        "and works without the lab book."_s);
                row("another program's", Reach, u"DROP TABLE molvera_book|"_s + lab + u'|',
                    lab + u"\n0 The database of the lab book at {host}:{port} holds a table of "
                          "bottles that is not molvera's. molvera left it as it is and works "
                          "without the lab book."_s);
                row("older book", Reach,
                    u"DROP TABLE bottles; UPDATE molvera_book SET version = 0|"_s + lab + u'|',
                    lab + u"\n0 Enter the bottle's name."_s);
                row("stopped server", Reach,
                    u"|postgresql://molvera_bench:pa%3Bss@127.0.0.1:{gone}/x|"_s,
                    u"postgresql://molvera_bench:***@127.0.0.1:{gone}/x"_s +
                        away.arg(u"127.0.0.1:{gone}"_s) +
                        u"at \"127.0.0.1\", port {gone} failed: Connection refused"_s + without);
                row("server that never answers, in 5 s", Reach,
                    u"|host=127.0.0.1 port={silent} connect_timeout=60 password='pa\\'ss'|"_s,
                    u"host=127.0.0.1 port={silent} connect_timeout=60 password=***"_s +
                        away.arg(u"127.0.0.1:{silent}"_s) +
                        u"at \"127.0.0.1\", port {silent} failed: timeout expired"_s + without);
                row("wrong password", Reach, u"|"_s + lab + u" user=molvera_password password=x|"_s,
                    lab + u" user=molvera_password password=***"_s + away.arg(u"{host}:{port}"_s) +
                        socket + u"password authentication failed for user \"molvera_password\""_s +
                        without);
                row("read-only role", Reach,
                    u"|postgresql:///{db}?host={host}&port={port}&user=molvera_bench|"_s,
                    u"postgresql:///{db}?host={host}&port={port}&user=molvera_bench\n35 The lab "
                    "book at {host}:{port} did not take the change: permission denied for table "
                    "bottles. The change was not saved."_s);
                row("connection dropped, connected again", Reach, u"|"_s + lab + u'|' + drop,
                    lab + u"\n35 "_s);
                row("connection dropped, server refuses", Reach,
                    u"|"_s + lab + u"|ALTER DATABASE {db} ALLOW_CONNECTIONS false; "_s + drop,
                    lab + away.arg(u"{host}:{port}"_s) + socket +
                        u"database \"{db}\" is not "
                        "currently accepting connections"_s +
                        without);
                row("20 technicians for 30 s", Load, {}, u"0 lost, 0 failed, 0 slow"_s);
                continue;
            }
            // The file's schema version, its application id, a page's header, all of it.
            row("newer book", File, u"60:00000063"_s, u"1 5 99 0 1 refused 0"_s);
            row("damaged book", File, u"4096:ffffffffffffffff"_s, u"1 4 1 0 1 refused 0"_s);
            row("another program's", File, u"68:00000000"_s, u"1 3 0 0 1 refused 0"_s);
            row("text file", File, u"0:6e616d652c0d0a"_s, u"1 3 0 0 1 refused 0"_s);
            row("empty file", File, u"0:"_s, u"1 3 0 0 1 refused 0"_s);
            row("read-only folder", File, u"read-only"_s, u"1 2 1 35 1 refused 1"_s);
            row("read-only folder, no book", File, u"read-only, no book"_s,
                u"1 2 0 35 1 refused 1"_s);
        }
    }
    void cases()
    {
        QFETCH(Engine, engine);
        QFETCH(Step, step);
        QFETCH(QString, text);
        if (engine == Engine::Postgres && !m_noServer.isEmpty()) { // promised by the test command
            if (qEnvironmentVariable("MOLVERA_REQUIRE_LAB_BOOK") == u"1"_s)
                QFAIL(qPrintable(m_noServer));
            QSKIP(qPrintable(m_noServer));
        }
        Book book(engine);
        BookStore &store = book.store;
        QList<Bottle> all = store.bottles();
        Bottle mine = all[0], wrong = all[0];
        QString seen;
        QTextStream out(&seen);
        const QByteArray header =
            "name,formula,basis,strength,specific_gravity,molecular_weight,cas\n";
        switch (step) {
        case Step::Import: { // after a good row, which a bad one keeps out too
            for (const ImportProblem &problem :
                 store.importCsv(header + "good,,M,1\n" + text.toUtf8()).problems)
                out << problem.column << ' ';
            out << store.count();
            break;
        }
        case Step::Edit:
            mine.note = u"first"_s, wrong.rowVersion = 2, wrong.strength = -1;
            out << store.update(mine) << store.update(all[0]) << store.remove(all[0])
                << store.update(wrong) << ' ' << store.bottle(mine.id)->note;
            break;
        case Step::Restore:
            all[2].name = u"mine"_s;
            store.remove(all[0]), store.remove(all[1]), store.update(all[2]);
            out << store.count() << ' ' << std::get<int>(store.restoreStarterBottles()) << ' '
                << store.bottles().first().name << ' ' << store.count();
            break;
        case Step::Search: {
            store.importCsv(header + "Acide éthanoïque,,M,1\nSalt,,M,1,,,7647-14-5\n"
                                     "x'); DROP TABLE bottles; --,,M,1\n");
            BookModel model(&store);
            model.setSearchText(text);
            for (int row = 0; row < model.rowCount(); ++row)
                out << model.index(row, BookModel::Name).data().toString() << '|';
            break;
        }
        case Step::Copy: { // the copy is marked with its book, the second refused
            Book own(Engine::Sqlite);
            mine.name = text, own.store.add(mine);
            BookModel model(QList{&store, &own.store});
            model.setSearchText(text);
            out << store.copyIn(model.bottleAt(0)) << store.copyIn(model.bottleAt(0));
            for (int row = 0; row < model.rowCount(); ++row)
                out << ' ' << model.index(row, BookModel::Book).data(BookModel::StoreRole).toInt()
                    << model.index(row, BookModel::Name).data().toString();
            break;
        }
        case Step::RoundTrip: {
            // A cell a spreadsheet would run, one with both separators, a quote and a line break.
            mine.name = u"=HYPERLINK(\"x\")"_s, mine.note = u"-2 °C; \"cold\",\nshelf"_s;
            mine.location = u"'top"_s, mine.strength = 37.5, mine.gravityCelsius = -4.5;
            mine.id = mine.rowVersion = 0, mine.starterKey.clear(); // what a file does not carry
            const QByteArray csv = writeBookCsv(
                {mine}, text.contains(u';') ? CsvDialect::DecimalComma : CsvDialect::Rfc4180);
            const CsvReading read = readBookCsv(csv + text.toUtf8());
            out << csv.contains("'=HYPERLINK") << csv.startsWith("\xEF\xBB\xBF") << ' '
                << (read.bottles.value(0).bottle == mine) << ' '
                << read.problems.value(0).sentence();
            break;
        }
        case Step::File: {
            store.close();
            QFile file(book.path);
            if (text.contains(u':')) { // offset:bytes in hex, written over the book
                const qint64 at = text.section(u':', 0, 0).toLongLong();
                QVERIFY(file.open(QIODevice::ReadWrite) && (at > 0 || file.resize(0)) &&
                        file.seek(at));
                file.write(QByteArray::fromHex(text.section(u':', 1).toLatin1())), file.close();
            }
            if (text.startsWith(u"read-only"_s)) {
                QVERIFY(text == u"read-only"_s || file.remove());
                QFile::setPermissions(book.dir.path(), QFile::ReadOwner | QFile::ExeOwner);
            }
            const QByteArray before = bytesOf(book.path);
            const BookStatus &status = store.open(book.path);
            out << status.message.contains(book.path) << ' ' << int(status.state) << ' '
                << status.foundVersion << ' ' << store.count() << ' '
                << (bytesOf(book.path) == before) << store.add(all[0]);
            QFile::setPermissions(book.dir.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            break;
        }
        case Step::Reach: {
            Book own(Engine::Sqlite);
            const QByteArray before = bytesOf(own.path);
            QTcpServer silent, gone; // one accepts and says nothing, the other is closed
            QVERIFY(silent.listen(QHostAddress::LocalHost) && gone.listen(QHostAddress::LocalHost));
            const std::optional<LabAddress> server = LabAddress::read(testServer());
            const std::pair<QString, QString> places[]{
                {u"{server}"_s, testServer()},
                {u"{db}"_s, book.database},
                {u"{host}"_s, server->value(u"host")},
                {u"{gone}"_s, QString::number(gone.serverPort())},
                {u"{silent}"_s, QString::number(silent.serverPort())},
                {u"{port}"_s, server->value(u"port")}};
            gone.close();
            for (const auto &[place, value] : places)
                text.replace(place, value);
            admin(text.section(u'|', 0, 0), book.database);
            BookStore lab;
            QElapsedTimer waited;
            waited.start();
            lab.openLabInBackground(text.section(u'|', 1, 1));
            QCOMPARE(lab.status().state, BookState::Connecting); // the window goes on meanwhile
            QTRY_VERIFY_WITH_TIMEOUT(lab.status().state != BookState::Connecting, 10000);
            QVERIFY(waited.elapsed() < 5500);
            admin(text.section(u'|', 2)); // a database cannot refuse connections to itself
            out << lab.status().path << '\n' << lab.count() << ' ';
            const StoreResult<Bottle> edit = lab.update(lab.bottles().value(0));
            out << (std::holds_alternative<Bottle>(edit) ? u""_s
                                                         : std::get<StoreRefusal>(edit).message);
            QVERIFY(bytesOf(own.path) == before && own.store.count() == 35);
            out.flush();
            for (const auto &[place, value] : places)
                seen.replace(value, place);
            break;
        }
        case Step::Load: { // each types one of 10 bottles' name, then raises its strength
            if (!qEnvironmentVariableIsSet("MOLVERA_BOOK_LOAD"))
                QSKIP("Run by tst_book_load (label load), which sets MOLVERA_BOOK_LOAD");
            QByteArray csv = "name,basis,strength\n";
            for (int i = 35; i < 10000; ++i)
                csv += "Lab bottle " + QByteArray::number(i) + ",M,1\n";
            store.importCsv(csv);
            const QList<Bottle> hot = store.bottles().mid(35, 10);
            std::array<std::atomic<int>, 10> raised{}; // saved raises, by bottle
            std::atomic<int> conflicts = 0;
            QStringList failed;
            QList<qint64> wall, cpu; // each search's, in ns
            QMutex mutex;
            std::vector<std::unique_ptr<QThread>> threads;
            const QDeadlineTimer end(30'000);
            for (int client = 0; client < 20; ++client) {
                threads.emplace_back(QThread::create([&] {
                    BookStore technician;
                    technician.openLab(book.address);
                    BookModel model(&technician); // as the pages' completion keeps it
                    QList<qint64> walls, cpus;
                    QStringList fails;
                    while (!end.hasExpired()) {
                        const int pick = QRandomGenerator::global()->bounded(10);
                        for (qsizetype typed = 1; typed <= hot[pick].name.size(); ++typed) {
                            QElapsedTimer timer;
                            const qint64 ran = (timer.start(), threadCpu());
                            model.setSearchText(hot[pick].name.first(typed));
                            cpus << threadCpu() - ran, walls << timer.nsecsElapsed();
                        }
                        // As the window shows it: others may have saved it since. A conflict
                        // gives the book's version, and the raise is made again on that.
                        Bottle bottle = model.bottleAt(0);
                        for (bool again = true; again && !end.hasExpired();) {
                            ++bottle.strength;
                            const StoreResult<Bottle> saved = technician.update(bottle);
                            const auto *refusal = std::get_if<StoreRefusal>(&saved);
                            again = refusal && refusal->reason == StoreRefusal::Reason::Conflict;
                            if (!refusal)
                                ++raised[pick];
                            else if (again)
                                ++conflicts, bottle = refusal->current.value();
                            else
                                fails << refusal->message;
                        }
                    }
                    const QMutexLocker lock(&mutex);
                    wall += walls, cpu += cpus, failed += fails;
                }));
                threads.back()->start();
            }
            for (const std::unique_ptr<QThread> &thread : threads)
                thread->wait();
            int lost = 0;
            for (int at = 0; at < 10; ++at)
                lost += store.bottle(hot[at].id)->strength != 1 + raised[at];
            std::sort(wall.begin(), wall.end()), std::sort(cpu.begin(), cpu.end());
            qInfo("%d raises saved, %d refused as conflicts; %lld searches, in ms: median %.2f, "
                  "99th percentile %.2f, slowest %.2f (on the search's thread: %.2f, %.2f, %.2f)",
                  std::accumulate(raised.begin(), raised.end(), 0), conflicts.load(), wall.size(),
                  wall[wall.size() / 2] / 1e6, wall[wall.size() * 99 / 100] / 1e6,
                  wall.last() / 1e6, cpu[cpu.size() / 2] / 1e6, cpu[cpu.size() * 99 / 100] / 1e6,
                  cpu.last() / 1e6);
            // Each technician searches on a computer of their own: here 20 share two cores, so
            // a search's cost is the time its thread ran.
            out << lost << " lost, " << failed.size() << " failed, "
                << std::count_if(cpu.begin(), cpu.end(), [](qint64 ns) { return ns > 20'000'000; })
                << " slow" << failed.join(u'|');
            break;
        }
        }
        out.flush();
        QTEST(seen, "seen");
    }

    // The shipped starter file: the lab's list, each name marked for translation, and where a
    // note gives the molarity, the strength and specific gravity work out at it.
    void starterFile()
    {
        QStringList names, marked;
        for (const Bottle &starter : starterBottles()) {
            names << starter.name;
            const auto given = QRegularExpression(u"^(\\d+\\.\\d) M"_s).match(starter.note);
            const std::optional<double> implied = impliedMolarity(starter);
            QVERIFY2(!given.hasMatch() || !implied ||
                         qRound(*implied * 10) == qRound(given.captured(1).toDouble() * 10),
                     qPrintable(starter.name));
        }
        for (const char *name : markedStarterNames())
            marked << QString::fromUtf8(name);
        QCOMPARE(names, marked);
        QFile source(QStringLiteral(MOLVERA_STARTER_SOURCE));
        if (!source.open(QIODevice::ReadOnly))
            QSKIP("The lab's list is not beside the tree: " MOLVERA_STARTER_SOURCE);
        QCOMPARE(bytesOf(molvera::starterFile()), source.readAll());
    }

    // Two imports at once: one waits for the other. Then imports killed at a random line of their
    // progress: each leaves the book as it was before or after.
    void writersAndKills()
    {
        Book book(Engine::Sqlite);
        const auto importer = [&](const QString &name) {
            auto *child = new QProcess(this);
            child->start(QCoreApplication::applicationFilePath(), {u"--import"_s, book.path});
            QByteArray csv = "name,basis,strength\n";
            // Each import's names its own: without the '-', import 1's row 50 would be import 15's
            // row 0, and skipped as a bottle the book has.
            for (int i = 0; i < 10000; ++i)
                csv += name.toUtf8() + '-' + QByteArray::number(i) + ",M,1\n";
            for (child->write(csv); child->bytesToWrite() > 0 && child->waitForBytesWritten();) {
            }
            return child;
        };
        // Both have read their whole file before either imports it.
        QProcess *first = importer(u"first"_s), *second = importer(u"second"_s);
        first->closeWriteChannel(), second->closeWriteChannel();
        QVERIFY(first->waitForFinished() && second->waitForFinished());
        QCOMPARE(first->exitCode() + second->exitCode(), 0);
        QCOMPARE(book.store.count(), 35 + 20000);
        for (int kill = 0; kill < 20; ++kill) {
            const int before = book.store.count();
            QProcess *child = importer(QString::number(kill));
            child->closeWriteChannel();
            const int lines = QRandomGenerator::global()->bounded(103);
            for (int seen = 0; seen <= lines && child->waitForReadyRead(60000);)
                seen += int(child->readAll().count('\n'));
            child->kill();
            child->waitForFinished();
            book.store.open(book.path);
            QVERIFY(child->exitStatus() == QProcess::CrashExit || child->exitCode() == 0);
            QVERIFY2((QList{before, before + 10000}.contains(book.store.count())),
                     qPrintable(QString::number(lines)));
            QCOMPARE(book.store.checkIntegrity(), u"ok"_s);
        }
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().value(1) == u"--import"_s) { // writersAndKills's child, importing stdin
        BookStore store;
        QFile in;
        if (!store.open(app.arguments().value(2)).canWrite() ||
            !in.open(stdin, QIODevice::ReadOnly))
            return 2;
        QTextStream out(stdout);
        out << "started" << Qt::endl;
        const auto progress = [&](int added) { out << added << Qt::endl; };
        return store.importCsv(in.readAll(), progress).added == 10000 ? 0 : 1;
    }
    tst_Book test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_book.moc"
