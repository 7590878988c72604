<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BookButton</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add OK</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete OK</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Born on: </source>
        <translation>Geboren am: </translation>
    </message>
    <message>
        <source> Born on: </source>
        <translation> Geboren am: </translation>
    </message>
    <message>
        <source>Cycles:</source>
        <translation>Zyklen:</translation>
    </message>
    <message>
        <source>Risky Days:</source>
        <translation>Kritische Tage:</translation>
    </message>
    <message>
        <source>Compatibility:</source>
        <translation>Kompatibilität:</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Jahr %1</translation>
    </message>
    <message>
        <source>P - Physical,  E - Emotional,  In - Intellectual,  Iu - Intuitional Cycle</source>
        <translation>K - körperlicher,  S - seelischer,  G - geistiger,  I - intuitiver Zyklus</translation>
    </message>
    <message>
        <source>P - Physical,  E - Emotional,  In - Intellectual, Iu - Intuitional Cycle</source>
        <translation>K - körperlicher,  S - seelischer,  G - geistiger, I - intuitiver Zyklus</translation>
    </message>
    <message>
        <source>A - Aesthetic,  S - Self-Awareness,  Sp - Spiritual Cycle</source>
        <translation>Ä - ästhetischer Zyklus,  S - Selbstwahrnehmung,  Sp - spiritueller Zyklus</translation>
    </message>
    <message>
        <source>+:  Cycle enters Positive Phase;  -:  Cycle enters Negative Phase</source>
        <translation>+:  Zyklus tritt in die positive Phase;  -:  Zyklus tritt in die negative Phase</translation>
    </message>
    <message>
        <source>I-Ching Biorhythms - Year %1</source>
        <translation>I-Ching-Biorhythmen - Jahr %1</translation>
    </message>
    <message>
        <source>Biorhythms - Year %1</source>
        <translation>Biorhythmen - Jahr %1</translation>
    </message>
    <message>
        <source>Secondary Biorhythms - Year %1</source>
        <translation>Sekundäre Biorhythmen - Jahr %1</translation>
    </message>
    <message>
        <source>Dates → Dates to enter a birth date</source>
        <translation>Daten → Daten eingeben, um ein Geburtsdatum einzugeben</translation>
    </message>
    <message>
        <source>Biorhythms for:</source>
        <translation>Biorhythmen für:</translation>
    </message>
    <message>
        <source>Printed by %1 on %2</source>
        <translation>Gedruckt von %1 am %2</translation>
    </message>
    <message>
        <source>Start on: </source>
        <translation>Beginn am: </translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Cyclarium calendar</source>
        <translation>Cyclarium-Kalender</translation>
    </message>
    <message>
        <source>About Biorhythms</source>
        <translation>Über Biorhythmen</translation>
    </message>
</context>
<context>
    <name>Cycle</name>
    <message>
        <source>Physical</source>
        <translation>Körperlich</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Seelisch</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Geistig</translation>
    </message>
    <message>
        <source>Aesthetic</source>
        <translation>Ästhetisch</translation>
    </message>
    <message>
        <source>S-Awareness</source>
        <translation>S-Wahrnehmung</translation>
    </message>
    <message>
        <source>Spiritual</source>
        <translation>Spirituell</translation>
    </message>
    <message>
        <source>Passion</source>
        <translation>Leidenschaft</translation>
    </message>
    <message>
        <source>Wisdom</source>
        <translation>Weisheit</translation>
    </message>
    <message>
        <source>Mastery</source>
        <translation>Meisterschaft</translation>
    </message>
    <message>
        <source>Intuitional</source>
        <translation>Intuitiv</translation>
    </message>
</context>
<context>
    <name>CycleLetter</name>
    <message>
        <source>P</source>
        <translation>K</translation>
    </message>
    <message>
        <source>E</source>
        <translation>S</translation>
    </message>
    <message>
        <source>In</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Iu</source>
        <translation>I</translation>
    </message>
    <message>
        <source>A</source>
        <translation>Ä</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Sp</source>
        <translation>Sp</translation>
    </message>
</context>
<context>
    <name>DateDialog</name>
    <message>
        <source>When Start Showing Biorhythms?</source>
        <translation>Ab wann Biorhythmen anzeigen?</translation>
    </message>
    <message>
        <source>Birth Date</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Birth Date - First Person</source>
        <translation>Geburtsdatum - erste Person</translation>
    </message>
    <message>
        <source>Birth Date - Second Person</source>
        <translation>Geburtsdatum - zweite Person</translation>
    </message>
</context>
<context>
    <name>DaysAhead</name>
    <message>
        <source> rising</source>
        <translation> steigend</translation>
    </message>
    <message>
        <source> falling</source>
        <translation> fallend</translation>
    </message>
    <message>
        <source>double critical day</source>
        <translation>doppelter kritischer Tag</translation>
    </message>
    <message>
        <source>triple critical day</source>
        <translation>dreifacher kritischer Tag</translation>
    </message>
    <message>
        <source>quadruple critical day</source>
        <translation>vierfacher kritischer Tag</translation>
    </message>
    <message>
        <source>Double critical day</source>
        <translation>Doppelter kritischer Tag</translation>
    </message>
    <message>
        <source>Triple critical day</source>
        <translation>Dreifacher kritischer Tag</translation>
    </message>
    <message>
        <source>Quadruple critical day</source>
        <translation>Vierfacher kritischer Tag</translation>
    </message>
    <message>
        <source>born %1</source>
        <translation>geboren %1</translation>
    </message>
    <message>
        <source>rising</source>
        <translation>steigend</translation>
    </message>
    <message>
        <source>falling</source>
        <translation>fallend</translation>
    </message>
    <message>
        <source>, risky day</source>
        <translation>, kritischer Tag</translation>
    </message>
</context>
<context>
    <name>Interpretation</name>
    <message>
        <source>     Physical: + , Emotional: +, Intellectual: +</source>
        <translation>     Körperlich: + , Seelisch: +, Geistig: +</translation>
    </message>
    <message>
        <source>You can undertake complex tasks and work that requires a lot of efforts and patience. Sports and exercise will be easy and pleasant. Good time to pass exams.</source>
        <translation>Sie können schwierige Aufgaben und Arbeiten angehen, die viel Mühe und Geduld erfordern. Sport und Bewegung fallen leicht und machen Freude. Eine gute Zeit für Prüfungen.</translation>
    </message>
    <message>
        <source>     Physical: + , Emotional: +, Intellectual: -</source>
        <translation>     Körperlich: + , Seelisch: +, Geistig: -</translation>
    </message>
    <message>
        <source>Good physical and mental mood. Good time to start diet treatment or procedures at a health center or spa. Body will be more resistant to pain and fatigue. Good time to do long-delayed tasks that require handwork or physical efforts.</source>
        <translation>Gute körperliche und seelische Verfassung. Eine gute Zeit, eine Diät oder eine Kur zu beginnen. Der Körper ist widerstandsfähiger gegen Schmerz und Müdigkeit. Eine gute Zeit für lange aufgeschobene Arbeiten, die Handarbeit oder körperliche Anstrengung erfordern.</translation>
    </message>
    <message>
        <source>     Physical: + , Emotional: -, Intellectual: +</source>
        <translation>     Körperlich: + , Seelisch: -, Geistig: +</translation>
    </message>
    <message>
        <source>Most likely mood will be bad. You may be more impatient with your friends and colleagues. However, you will feel efficient and smart both at work and at home.</source>
        <translation>Die Stimmung ist wahrscheinlich schlecht. Sie sind vielleicht ungeduldiger mit Freunden und Kollegen. Dennoch fühlen Sie sich bei der Arbeit und zu Hause leistungsfähig und klug.</translation>
    </message>
    <message>
        <source>     Physical: + , Emotional: -, Intellectual: -</source>
        <translation>     Körperlich: + , Seelisch: -, Geistig: -</translation>
    </message>
    <message>
        <source>During this time people can be irritated faster or become nervous because of trifles. It is more difficult to control anger. Do not try to solve difficult problems during this period. It is better to use energy for physical exercises.</source>
        <translation>In dieser Zeit ist man schneller gereizt oder wird wegen Kleinigkeiten nervös. Ärger lässt sich schwerer beherrschen. Versuchen Sie in dieser Zeit nicht, schwierige Probleme zu lösen. Nutzen Sie Ihre Energie besser für körperliche Übungen.</translation>
    </message>
    <message>
        <source>     Physical: - , Emotional: +, Intellectual: +</source>
        <translation>     Körperlich: - , Seelisch: +, Geistig: +</translation>
    </message>
    <message>
        <source>Brain works at full capacity, people are open-minded and in a good mood. Friendships established during this time should be long lasting. While studying such topics as foreign language, good results will be reached.</source>
        <translation>Der Kopf arbeitet mit voller Kraft, man ist aufgeschlossen und gut gelaunt. In dieser Zeit geschlossene Freundschaften dürften lange halten. Beim Lernen, etwa einer Fremdsprache, werden gute Ergebnisse erzielt.</translation>
    </message>
    <message>
        <source>     Physical: - , Emotional: +, Intellectual: -</source>
        <translation>     Körperlich: - , Seelisch: +, Geistig: -</translation>
    </message>
    <message>
        <source>Try not to overtire. It will be difficult to concentrate, thus you will spend much more time than usual for tasks that require thoroughness and accurateness. If possible, plan such tasks for another other period of time. Better spend the good mood of this day for meeting with friends, a trip, shopping, etc.</source>
        <translation>Versuchen Sie, sich nicht zu übermüden. Das Konzentrieren fällt schwer, daher brauchen Sie für gründliche und genaue Arbeiten viel mehr Zeit als sonst. Planen Sie solche Arbeiten nach Möglichkeit für eine andere Zeit. Nutzen Sie die gute Stimmung dieses Tages lieber für Treffen mit Freunden, einen Ausflug, einen Einkaufsbummel usw.</translation>
    </message>
    <message>
        <source>     Physical: - , Emotional: -, Intellectual: +</source>
        <translation>     Körperlich: - , Seelisch: -, Geistig: +</translation>
    </message>
    <message>
        <source>Not bad day for persons that perform headwork. However, you will lack energy. Try to avoid work that requires more considerable physical efforts.</source>
        <translation>Kein schlechter Tag für Kopfarbeiter. Allerdings fehlt Ihnen Energie. Meiden Sie Arbeiten, die größere körperliche Anstrengung erfordern.</translation>
    </message>
    <message>
        <source>     Physical: - , Emotional: -, Intellectual: -</source>
        <translation>     Körperlich: - , Seelisch: -, Geistig: -</translation>
    </message>
    <message>
        <source>If possible, try to spend more time for rest. However, lying in bed is not a good solution, better to take a walk or read a book. Symptoms of an illness, if there is one, may grow stronger. On such days, when all cycles are negative, vitamins and minerals are assimilated better than usual. This holds for those from food as well as for those taken as supplements. Medicine taken during such a period works better, too.</source>
        <translation>Gönnen Sie sich nach Möglichkeit mehr Ruhe. Im Bett zu liegen ist allerdings keine gute Lösung; gehen Sie lieber spazieren oder lesen Sie ein Buch. Anzeichen einer Krankheit, falls eine besteht, können sich verstärken. An solchen Tagen, an denen alle Zyklen negativ sind, werden Vitamine und Mineralstoffe besser als sonst aufgenommen. Das gilt für die aus der Nahrung ebenso wie für Nahrungsergänzungen. Auch in dieser Zeit eingenommene Arzneimittel wirken besser.</translation>
    </message>
    <message>
        <source>Day: </source>
        <translation>Tag: </translation>
    </message>
    <message>
        <source>     Days passed since Birthday: </source>
        <translation>     Seit der Geburt vergangene Tage: </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Main 3 &amp;cycles only</source>
        <translation>Nur die 3 &amp;Hauptzyklen</translation>
    </message>
    <message>
        <source>All 3 I-Ching &amp;cycles</source>
        <translation>Alle 3 I-Ching-Z&amp;yklen</translation>
    </message>
    <message>
        <source>  &amp;Physical</source>
        <translation>  Körpe&amp;rlich</translation>
    </message>
    <message>
        <source>  &amp;Aesthetic</source>
        <translation>  Ästhetis&amp;ch</translation>
    </message>
    <message>
        <source>  &amp;Emotional</source>
        <translation>  &amp;Seelisch</translation>
    </message>
    <message>
        <source>  Sel&amp;f-Awareness</source>
        <translation>  Selbstwahrnehm&amp;ung</translation>
    </message>
    <message>
        <source>  &amp;Intellectual</source>
        <translation>  &amp;Geistig</translation>
    </message>
    <message>
        <source>  &amp;Spiritual</source>
        <translation>  S&amp;pirituell</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>menu bar</comment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Printer &amp;Setup</source>
        <translation>Drucker&amp;einrichtung</translation>
    </message>
    <message>
        <source>P&amp;rint HQ</source>
        <translation>&amp;Qualitätsdruck</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Entire Year</source>
        <translation>Ganzes &amp;Jahr</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <translation>Einstellungen &amp;speichern</translation>
    </message>
    <message>
        <source>S&amp;ave Settings on Exit</source>
        <translation>&amp;Einstellungen beim Beenden speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Dates</source>
        <comment>menu bar</comment>
        <translation>Da&amp;ten</translation>
    </message>
    <message>
        <source>&amp;Dates</source>
        <translation>&amp;Daten eingeben</translation>
    </message>
    <message>
        <source>Data&amp;Base</source>
        <translation>Daten&amp;bank</translation>
    </message>
    <message>
        <source>&amp;Take</source>
        <translation>Über&amp;nehmen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansehen</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <comment>menu bar</comment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Colors of Curves</source>
        <translation>&amp;Farben der Kurven</translation>
    </message>
    <message>
        <source>&amp;Physical</source>
        <translation>&amp;Körperlich</translation>
    </message>
    <message>
        <source>&amp;Emotional</source>
        <translation>&amp;Seelisch</translation>
    </message>
    <message>
        <source>&amp;Intellectual</source>
        <translation>&amp;Geistig</translation>
    </message>
    <message>
        <source>Int&amp;uitional</source>
        <translation>&amp;Intuitiv</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;Style</source>
        <translation>&amp;Linienart</translation>
    </message>
    <message>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <source>&amp;Narrow</source>
        <translation>&amp;Eng</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Wide</source>
        <translation>&amp;Weit</translation>
    </message>
    <message>
        <source>&amp;NoGrid</source>
        <translation>&amp;Kein Raster</translation>
    </message>
    <message>
        <source>C&amp;olor</source>
        <translation>F&amp;arbe</translation>
    </message>
    <message>
        <source>S&amp;tyle</source>
        <translation>L&amp;inienart</translation>
    </message>
    <message>
        <source>Days &amp;Ahead</source>
        <translation>K&amp;ommende Tage</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <comment>menu bar</comment>
        <translation>An&amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Next Month</source>
        <translation>&amp;Nächster Monat</translation>
    </message>
    <message>
        <source>Pre&amp;vious Month</source>
        <translation>&amp;Vorheriger Monat</translation>
    </message>
    <message>
        <source>&amp;Calendar</source>
        <translation>&amp;Kalender</translation>
    </message>
    <message>
        <source>Entire &amp;Year</source>
        <translation>Ganzes &amp;Jahr</translation>
    </message>
    <message>
        <source>&amp;Risky Days</source>
        <translation>Kritische &amp;Tage</translation>
    </message>
    <message>
        <source>A&amp;mplitudes</source>
        <translation>A&amp;mplituden</translation>
    </message>
    <message>
        <source>C&amp;ompatibility</source>
        <translation>Kompati&amp;bilität</translation>
    </message>
    <message>
        <source>&amp;All Curves</source>
        <translation>&amp;Alle Kurven</translation>
    </message>
    <message>
        <source>  Int&amp;uitional</source>
        <translation>  &amp;Intuitiv</translation>
    </message>
    <message>
        <source>&amp;Secondary Biorhythms:</source>
        <translation>Sekundär&amp;e Biorhythmen:</translation>
    </message>
    <message>
        <source>  &amp;Passion</source>
        <translation>  &amp;Leidenschaft</translation>
    </message>
    <message>
        <source>  &amp;Wisdom</source>
        <translation>  &amp;Weisheit</translation>
    </message>
    <message>
        <source>  M&amp;astery</source>
        <translation>  Meisterscha&amp;ft</translation>
    </message>
    <message>
        <source>&amp;Zodiac Sign</source>
        <translation>Stern&amp;zeichen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>menu bar</comment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;One Person</source>
        <translation>&amp;Eine Person</translation>
    </message>
    <message>
        <source>&amp;Two Persons</source>
        <translation>&amp;Zwei Personen</translation>
    </message>
    <message>
        <source>&amp;Find Closest</source>
        <translation>Nächste &amp;finden</translation>
    </message>
    <message>
        <source>&amp;Good Days</source>
        <translation>&amp;Gute Tage</translation>
    </message>
    <message>
        <source>&amp;Bad Days</source>
        <translation>&amp;Schlechte Tage</translation>
    </message>
    <message>
        <source>Find &amp;Similar Days</source>
        <translation>Ä&amp;hnliche Tage finden</translation>
    </message>
    <message>
        <source>I&amp;nterpretations</source>
        <translation>&amp;Deutungen</translation>
    </message>
    <message>
        <source>&amp;Adjust Cycles</source>
        <translation>Zyklen &amp;anpassen</translation>
    </message>
    <message>
        <source>S&amp;how Tool Tips</source>
        <translation>&amp;Tooltips anzeigen</translation>
    </message>
    <message>
        <source>&amp;Reminders</source>
        <translation>E&amp;rinnerungen</translation>
    </message>
    <message>
        <source>Se&amp;condary Biorhythms</source>
        <translation>Se&amp;kundäre Biorhythmen</translation>
    </message>
    <message>
        <source>&amp;I-Ching Biorhythms</source>
        <translation>&amp;I-Ching-Biorhythmen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu bar</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About This Program</source>
        <translation>Über dieses &amp;Programm</translation>
    </message>
    <message>
        <source>A&amp;bout Biorhythms</source>
        <translation>Über &amp;Biorhythmen</translation>
    </message>
    <message>
        <source>&amp;Help Index</source>
        <translation>&amp;Hilfeindex</translation>
    </message>
    <message>
        <source>Needs Show → Main 3 cycles only</source>
        <translation>Erfordert Anzeigen → Nur die 3 Hauptzyklen</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <source>Risky day today</source>
        <translation>Heute kritischer Tag</translation>
    </message>
    <message>
        <source>Risky day tomorrow</source>
        <translation>Morgen kritischer Tag</translation>
    </message>
    <message>
        <source>No birth date entered yet (Dates &gt; Dates)</source>
        <translation>Noch kein Geburtsdatum eingegeben (Daten &gt; Daten eingeben)</translation>
    </message>
    <message>
        <source>File %1 does not exist. Select menu item Dates, DataBase, Add and add a new entry, and program will create Birth Date Database for you.</source>
        <translation>Die Datei %1 existiert nicht. Wählen Sie den Menüpunkt Daten, Datenbank, Hinzufügen und fügen Sie einen neuen Eintrag hinzu; das Programm legt das Geburtsdatenbuch dann für Sie an.</translation>
    </message>
    <message>
        <source>File %1 cannot be read: %2. Its entries cannot be shown, and the program does not write over it.</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2. Ihre Einträge können nicht angezeigt werden, und das Programm überschreibt sie nicht.</translation>
    </message>
    <message>
        <source>The birth date book was read only up to %1. The entries after that are not listed; they stay in the file as they are.</source>
        <translation>Das Geburtsdatenbuch wurde nur bis %1 gelesen. Die Einträge danach werden nicht aufgeführt; sie bleiben unverändert in der Datei.</translation>
    </message>
    <message>
        <source>You can not store more than 998 dates! Delete some entries and try again.</source>
        <translation>Sie können nicht mehr als 998 Daten speichern! Löschen Sie einige Einträge und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The name cannot be stored as typed: the birth date book holds only Western European letters and signs (Windows-1252), and these characters are not among them: %1
Please change the name.</source>
        <translation>Der Name kann so nicht gespeichert werden: Das Geburtsdatenbuch fasst nur westeuropäische Buchstaben und Zeichen (Windows-1252), und diese Zeichen gehören nicht dazu: %1
Bitte ändern Sie den Namen.</translation>
    </message>
    <message>
        <source>The birth date book could not be saved to
%1
%2
The file that was there is unchanged.</source>
        <translation>Das Geburtsdatenbuch konnte nicht gespeichert werden in
%1
%2
Die bisherige Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Birth Dates</source>
        <translation>Geburtsdaten</translation>
    </message>
    <message>
        <source>No more room...</source>
        <translation>Kein Platz mehr...</translation>
    </message>
    <message>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>The settings could not be saved to
%1
%2
The file that was there is unchanged.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden in
%1
%2
Die bisherige Datei ist unverändert.</translation>
    </message>
    <message>
        <source>Exit Biorhythms?</source>
        <translation>Biorhythmen beenden?</translation>
    </message>
    <message>
        <source>        Are you sure?</source>
        <translation>        Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Please Re-Enter Dates. 
<byte value="xd"/>Start Date is Earlier Than Birth Date!</source>
        <translation>Bitte geben Sie die Daten erneut ein. 
<byte value="xd"/>Das Startdatum liegt vor dem Geburtsdatum!</translation>
    </message>
    <message>
        <source>Please Re-Enter Dates. 
<byte value="xd"/> Start Date is Earlier Than Birth Date!</source>
        <translation>Bitte geben Sie die Daten erneut ein. 
<byte value="xd"/> Das Startdatum liegt vor dem Geburtsdatum!</translation>
    </message>
    <message>
        <source>Similar Days</source>
        <translation>Ähnliche Tage</translation>
    </message>
    <message>
        <source>Program finds Similar Days and Good/Bad Days based on 3 main cycles: Physical, Emotional and Intellectual. <byte value="xd"/>Please uncheck Intuitional cycle in order to use this function (Select &apos;Main 3 cycles only&apos; under menu item Show).</source>
        <translation>Das Programm sucht ähnliche Tage und gute/schlechte Tage anhand der 3 Hauptzyklen: körperlich, seelisch und geistig. <byte value="xd"/>Bitte schalten Sie den intuitiven Zyklus aus, um diese Funktion zu nutzen (wählen Sie „Nur die 3 Hauptzyklen“ im Menü Anzeigen).</translation>
    </message>
    <message>
        <source>Biorhythms interpretations</source>
        <translation>Biorhythmus-Deutungen</translation>
    </message>
    <message>
        <source>Program shows interpretations of Biorhythms based on 3 main cycles: Physical, Emotional and Intellectual. <byte value="xd"/>Please uncheck Intuitional cycle in order to use this function (Select &apos;Main 3 cycles only&apos; under menu item Show).</source>
        <translation>Das Programm zeigt Deutungen der Biorhythmen anhand der 3 Hauptzyklen: körperlich, seelisch und geistig. <byte value="xd"/>Bitte schalten Sie den intuitiven Zyklus aus, um diese Funktion zu nutzen (wählen Sie „Nur die 3 Hauptzyklen“ im Menü Anzeigen).</translation>
    </message>
    <message>
        <source>December 3001 is the last month the program can show.</source>
        <translation>Dezember 3001 ist der letzte Monat, den das Programm anzeigen kann.</translation>
    </message>
    <message>
        <source>Good Days</source>
        <translation>Gute Tage</translation>
    </message>
    <message>
        <source>Bad Days</source>
        <translation>Schlechte Tage</translation>
    </message>
    <message>
        <source>Days Similar to %1</source>
        <translation>Tage ähnlich wie %1</translation>
    </message>
    <message>
        <source>Calculating...</source>
        <translation>Berechnung läuft...</translation>
    </message>
    <message>
        <source>Select a day in the list first, then click Show to see its month.</source>
        <translation>Wählen Sie zuerst einen Tag in der Liste aus und klicken Sie dann auf Anzeigen, um seinen Monat zu sehen.</translation>
    </message>
    <message>
        <source>No such day was found in the twenty years ahead.</source>
        <translation>In den nächsten zwanzig Jahren wurde kein solcher Tag gefunden.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The file that is there could not be read, so it is not replaced.</source>
        <translation>Die vorhandene Datei konnte nicht gelesen werden und wird daher nicht ersetzt.</translation>
    </message>
    <message>
        <source>The file could not be written</source>
        <translation>Die Datei konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Step up</source>
        <translation>&amp;Erhöhen</translation>
    </message>
    <message>
        <source>Step &amp;down</source>
        <translation>&amp;Verringern</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Link Location</source>
        <translation>&amp;Linkadresse kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>Reader</name>
    <message>
        <source>What are Biorhythms</source>
        <translation>Was sind Biorhythmen</translation>
    </message>
    <message>
        <source>Everybody has days of good form and days of poor form, often for no</source>
        <translation>Jeder kennt Tage guter und Tage schlechter Form, oft ohne einen Grund,</translation>
    </message>
    <message>
        <source>reason that anyone can see. One day everything goes well; on another</source>
        <translation>den irgendwer sehen könnte. An einem Tag gelingt alles; an einem anderen</translation>
    </message>
    <message>
        <source>the same work is tiring, moods change quickly and ideas come slowly.</source>
        <translation>ermüdet dieselbe Arbeit, die Stimmung schwankt und Ideen kommen langsam.</translation>
    </message>
    <message>
        <source>The theory of biorhythms offers an explanation for these ups and</source>
        <translation>Die Lehre von den Biorhythmen bietet eine Erklärung für dieses Auf und</translation>
    </message>
    <message>
        <source>downs. It dates from the beginning of the twentieth century and has</source>
        <translation>Ab. Sie stammt aus dem Anfang des zwanzigsten Jahrhunderts, wird seither</translation>
    </message>
    <message>
        <source>been researched ever since, and it is applied mainly in the U.S.A.</source>
        <translation>erforscht und vor allem in den USA angewandt.</translation>
    </message>
    <message>
        <source>According to the theory, our activity goes through regular periods</source>
        <translation>Nach dieser Lehre durchläuft unsere Aktivität regelmäßige Zeiten hoher</translation>
    </message>
    <message>
        <source>of high and of low levels. They start on the day we are born and</source>
        <translation>und niedriger Leistung. Sie beginnen am Tag unserer Geburt und kehren</translation>
    </message>
    <message>
        <source>repeat with a fixed length all through life. There are three cycles:</source>
        <translation>das ganze Leben lang in fester Länge wieder. Es gibt drei Zyklen:</translation>
    </message>
    <message>
        <source>        - 23-Day Cycle For Physical Strength And Endurance</source>
        <translation>        - 23-Tage-Zyklus für körperliche Kraft und Ausdauer</translation>
    </message>
    <message>
        <source>        - 28-Day Cycle For Emotional Activity</source>
        <translation>        - 28-Tage-Zyklus für die seelische Aktivität</translation>
    </message>
    <message>
        <source>        - 33-Day Cycle For Intellectual Activity</source>
        <translation>        - 33-Tage-Zyklus für die geistige Aktivität</translation>
    </message>
    <message>
        <source>Each cycle rises from its starting point to a high, falls back</source>
        <translation>Jeder Zyklus steigt von seinem Ausgangspunkt zu einem Hoch, fällt durch</translation>
    </message>
    <message>
        <source>through the starting point to a low and returns, like a wave. As the</source>
        <translation>den Ausgangspunkt zurück zu einem Tief und kehrt wieder, wie eine Welle.</translation>
    </message>
    <message>
        <source>three lengths differ, the cycles meet in ever new combinations, and</source>
        <translation>Da die drei Längen verschieden sind, treffen die Zyklen in immer neuen</translation>
    </message>
    <message>
        <source>that is what makes one day so different from the next.</source>
        <translation>Verbindungen zusammen; das macht einen Tag so anders als den nächsten.</translation>
    </message>
    <message>
        <source>Reading a Biorhythms Study</source>
        <translation>Ein Biorhythmus-Diagramm lesen</translation>
    </message>
    <message>
        <source>A biorhythm chart shows one month. Each cycle is drawn as a curve,</source>
        <translation>Ein Biorhythmus-Diagramm zeigt einen Monat. Jeder Zyklus ist als Kurve</translation>
    </message>
    <message>
        <source>marked P for Physical, E for Emotional and I for Intellectual. The</source>
        <translation>gezeichnet, mit K für körperlich, S für seelisch und G für geistig. Die</translation>
    </message>
    <message>
        <source>horizontal line across the middle of the chart is the axis.</source>
        <translation>waagerechte Linie durch die Mitte des Diagramms ist die Achse.</translation>
    </message>
    <message>
        <source>While a curve is above the axis, its cycle is in the positive phase:</source>
        <translation>Solange eine Kurve über der Achse liegt, ist ihr Zyklus in der positiven</translation>
    </message>
    <message>
        <source>strength, mood or mental sharpness are high. Below the axis the cycle</source>
        <translation>Phase: Kraft, Stimmung oder geistige Schärfe sind hoch. Unter der Achse</translation>
    </message>
    <message>
        <source>is in its recovery phase, when body and mind gather new energy.</source>
        <translation>ist er in der Erholungsphase, in der Körper und Geist neue Kraft sammeln.</translation>
    </message>
    <message>
        <source>Reading the curves on a date, you can forecast good or mediocre form</source>
        <translation>Liest man die Kurven an einem Datum ab, kann man gute oder mäßige Form</translation>
    </message>
    <message>
        <source>for that day and plan the important things in your life accordingly.</source>
        <translation>für diesen Tag vorhersehen und das Wichtige im Leben danach planen.</translation>
    </message>
    <message>
        <source>Consistency of two persons</source>
        <translation>Kompatibilität zweier Personen</translation>
    </message>
    <message>
        <source>Biorhythms can also compare two persons. When the curves of the two</source>
        <translation>Biorhythmen können auch zwei Personen vergleichen. Laufen die Kurven der</translation>
    </message>
    <message>
        <source>run in the same phase, rising and falling together, they are likely</source>
        <translation>beiden in derselben Phase, steigen und fallen sie gemeinsam, verstehen</translation>
    </message>
    <message>
        <source>to understand each other well in that part of life. When the curves</source>
        <translation>sie sich in diesem Lebensbereich wahrscheinlich gut. Laufen die Kurven</translation>
    </message>
    <message>
        <source>run in opposite phases, one high while the other is low, disharmony</source>
        <translation>gegenläufig, die eine hoch und die andere tief, werden Unstimmigkeiten</translation>
    </message>
    <message>
        <source>and misunderstanding become more likely.</source>
        <translation>und Missverständnisse wahrscheinlicher.</translation>
    </message>
    <message>
        <source>The program computes this compatibility for you. Choose Two Persons,</source>
        <translation>Das Programm berechnet diese Kompatibilität für Sie. Wählen Sie Zwei</translation>
    </message>
    <message>
        <source>enter both birth dates and check Compatibility under Show: the value</source>
        <translation>Personen, geben Sie beide Geburtsdaten ein und aktivieren Sie unter</translation>
    </message>
    <message>
        <source>of each cycle is written at the bottom of the chart, from 100% (the</source>
        <translation>Anzeigen Kompatibilität: Der Wert jedes Zyklus steht unten im Diagramm,</translation>
    </message>
    <message>
        <source>curves run together, high compatibility) down to 0% (the curves are</source>
        <translation>von 100 % (gleichlaufende Kurven, hohe Kompatibilität) bis 0 % (genau</translation>
    </message>
    <message>
        <source>exact opposites, low compatibility). The values depend only on the</source>
        <translation>entgegengesetzte Kurven, geringe Kompatibilität). Die Werte hängen nur</translation>
    </message>
    <message>
        <source>two birth moments, so they are the same in every month you look at.</source>
        <translation>von den beiden Geburtszeitpunkten ab und sind in jedem Monat gleich.</translation>
    </message>
    <message>
        <source>For more thorough interpretation...</source>
        <translation>Für eine gründlichere Deutung...</translation>
    </message>
    <message>
        <source>The days to watch in a chart are not the lowest points of the curves,</source>
        <translation>Beachtenswert sind nicht die tiefsten Punkte der Kurven, wie viele</translation>
    </message>
    <message>
        <source>as many people think, but the critical days: the days on which a</source>
        <translation>meinen, sondern die kritischen Tage: die Tage, an denen eine Kurve die</translation>
    </message>
    <message>
        <source>curve crosses the axis, passing from the positive phase into the</source>
        <translation>Achse kreuzt und von der positiven Phase in die Erholungsphase wechselt</translation>
    </message>
    <message>
        <source>recovery phase or back. On such a day the cycle is unstable, and</source>
        <translation>oder zurück. An einem solchen Tag ist der Zyklus unbeständig, und die</translation>
    </message>
    <message>
        <source>reactions in its field may be less reliable than usual.</source>
        <translation>Reaktionen in seinem Bereich sind womöglich weniger verlässlich.</translation>
    </message>
    <message>
        <source>A day with one crossing is common, and the risk it brings is small.</source>
        <translation>Ein Tag mit einem Achsenwechsel ist häufig, und sein Risiko ist gering.</translation>
    </message>
    <message>
        <source>When two curves cross the axis on the same day, take more care: avoid</source>
        <translation>Kreuzen zwei Kurven die Achse am selben Tag, seien Sie vorsichtiger:</translation>
    </message>
    <message>
        <source>needless risks, drive carefully and put off hard decisions if you can.</source>
        <translation>Meiden Sie unnötige Risiken, fahren Sie umsichtig und vertagen Sie</translation>
    </message>
    <message>
        <source>A day on which all three curves cross is rare and calls for the most</source>
        <translation>schwere Entscheidungen. Ein Tag, an dem alle drei Kurven kreuzen, ist</translation>
    </message>
    <message>
        <source>caution. The theory is backed up by statistics of accidents and of</source>
        <translation>selten und verlangt die größte Vorsicht. Statistiken über Unfälle und</translation>
    </message>
    <message>
        <source>mistakes made on critical days. The program lists the critical days</source>
        <translation>Fehler an kritischen Tagen stützen die Lehre. Das Programm nennt die</translation>
    </message>
    <message>
        <source>of the month under the chart as Risky Days, and the calendar marks</source>
        <translation>kritischen Tage des Monats unter dem Diagramm, und der Kalender markiert</translation>
    </message>
    <message>
        <source>them with + or -, as the cycle enters its positive or negative phase.</source>
        <translation>sie mit + oder -, je nachdem, ob der Zyklus positiv oder negativ wird.</translation>
    </message>
    <message>
        <source>Secondary Biorhythms</source>
        <translation>Sekundäre Biorhythmen</translation>
    </message>
    <message>
        <source>Besides the three primary cycles there are secondary biorhythms. Each</source>
        <translation>Neben den drei Hauptzyklen gibt es sekundäre Biorhythmen. Jeder von</translation>
    </message>
    <message>
        <source>of them is derived from two primary cycles: its curve is the average</source>
        <translation>ihnen leitet sich aus zwei Hauptzyklen ab: Seine Kurve ist der</translation>
    </message>
    <message>
        <source>of their curves, so it is high only when both of them are high.</source>
        <translation>Mittelwert ihrer Kurven, also nur hoch, wenn beide hoch sind.</translation>
    </message>
    <message>
        <source>Passion comes from the Physical and the Emotional cycles. It affects</source>
        <translation>Leidenschaft entsteht aus dem körperlichen und dem seelischen Zyklus.</translation>
    </message>
    <message>
        <source>drive and enthusiasm, desire and the warmth you show to others, and</source>
        <translation>Sie wirkt auf Antrieb und Begeisterung, Verlangen und die Wärme, die</translation>
    </message>
    <message>
        <source>also the risk of acting on impulse while it is at its peak.</source>
        <translation>Sie anderen zeigen, und auf die Gefahr, im Hoch unbedacht zu handeln.</translation>
    </message>
    <message>
        <source>Wisdom comes from the Emotional and the Intellectual cycles. It</source>
        <translation>Weisheit entsteht aus dem seelischen und dem geistigen Zyklus. Sie</translation>
    </message>
    <message>
        <source>affects judgement, the feeling for people and the ability to see a</source>
        <translation>wirkt auf das Urteil, das Gespür für Menschen und die Fähigkeit, eine</translation>
    </message>
    <message>
        <source>situation as a whole: a high Wisdom is a good time to give advice.</source>
        <translation>Lage als Ganzes zu sehen: Hohe Weisheit ist gut, um Rat zu geben.</translation>
    </message>
    <message>
        <source>Mastery comes from the Physical and the Intellectual cycles. It</source>
        <translation>Meisterschaft entsteht aus dem körperlichen und dem geistigen Zyklus.</translation>
    </message>
    <message>
        <source>affects skill and the coordination of body and mind, as in sports,</source>
        <translation>Sie wirkt auf Geschick und das Zusammenspiel von Körper und Geist, wie</translation>
    </message>
    <message>
        <source>crafts, driving or music, where a thought must turn into action.</source>
        <translation>bei Sport, Handwerk, Autofahren oder Musik, wo Denken zu Tun wird.</translation>
    </message>
    <message>
        <source>The secondary cycles add detail to the primary ones but do not</source>
        <translation>Die sekundären Zyklen ergänzen die Hauptzyklen, ersetzen sie aber</translation>
    </message>
    <message>
        <source>replace them. To see them, choose Secondary Biorhythms in the Options</source>
        <translation>nicht. Wählen Sie dazu Sekundäre Biorhythmen im Menü Optionen; im Menü</translation>
    </message>
    <message>
        <source>menu; the Show menu then lets you pick Passion, Wisdom and Mastery.</source>
        <translation>Anzeigen können Sie dann Leidenschaft, Weisheit und Meisterschaft wählen.</translation>
    </message>
    <message>
        <source>While the secondary cycles are shown, the chart gives no risky days</source>
        <translation>Solange die sekundären Zyklen gezeigt werden, nennt das Diagramm keine</translation>
    </message>
    <message>
        <source>and no compatibility; choose Secondary Biorhythms again to go back</source>
        <translation>kritischen Tage und keine Kompatibilität; wählen Sie erneut Sekundäre</translation>
    </message>
    <message>
        <source>to the primary cycles.</source>
        <translation>Biorhythmen, um zu den Hauptzyklen zurückzukehren.</translation>
    </message>
    <message>
        <source>&amp;What are Biorhythms          </source>
        <translation>&amp;Was sind Biorhythmen</translation>
    </message>
    <message>
        <source>&amp;Reading a Biorhythms Study</source>
        <translation>Ein Biorhythmus-Diagramm &amp;lesen</translation>
    </message>
    <message>
        <source>&amp;Consistency of two persons</source>
        <translation>&amp;Kompatibilität zweier Personen</translation>
    </message>
    <message>
        <source>&amp;For more thorough interpretation</source>
        <translation>&amp;Für eine gründlichere Deutung</translation>
    </message>
    <message>
        <source>&amp;Secondary Biorhythms</source>
        <translation>&amp;Sekundäre Biorhythmen</translation>
    </message>
</context>
<context>
    <name>SecondaryLetter</name>
    <message>
        <source>P</source>
        <translation>L</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
</context>
<context>
    <name>StyleDialog</name>
    <message>
        <source>Solid</source>
        <translation>Durchgezogen</translation>
    </message>
    <message>
        <source>Dash</source>
        <translation>Gestrichelt</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>Gepunktet</translation>
    </message>
    <message>
        <source>Dash - Dot</source>
        <translation>Strich - Punkt</translation>
    </message>
    <message>
        <source>Dash - Dot - Dot</source>
        <translation>Strich - Punkt - Punkt</translation>
    </message>
    <message>
        <source>Bold Solid</source>
        <translation>Durchgezogen fett</translation>
    </message>
    <message>
        <source>Color-&amp;blind Safe</source>
        <translation>Für &amp;Farbenblinde</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>&amp;Classic</source>
        <translation>&amp;Klassisch</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <source> Exit </source>
        <translation> Beenden </translation>
    </message>
    <message>
        <source> New </source>
        <translation> Neu </translation>
    </message>
    <message>
        <source> Print </source>
        <translation> Drucken </translation>
    </message>
    <message>
        <source> Previous Month </source>
        <translation> Vorheriger Monat </translation>
    </message>
    <message>
        <source> Next Month </source>
        <translation> Nächster Monat </translation>
    </message>
    <message>
        <source> Calendar </source>
        <translation> Kalender </translation>
    </message>
    <message>
        <source> One Person Mode </source>
        <translation> Modus Eine Person </translation>
    </message>
    <message>
        <source> Two Persons Mode </source>
        <translation> Modus Zwei Personen </translation>
    </message>
    <message>
        <source> Enter Dates </source>
        <translation> Daten eingeben </translation>
    </message>
    <message>
        <source> About this Program </source>
        <translation> Über dieses Programm </translation>
    </message>
    <message>
        <source> Find Similar Days </source>
        <translation> Ähnliche Tage finden </translation>
    </message>
    <message>
        <source> DataBase </source>
        <translation> Datenbank </translation>
    </message>
    <message>
        <source> Enter Date </source>
        <translation> Daten eingeben </translation>
    </message>
    <message>
        <source>  Two Persons Mode </source>
        <translation>  Modus Zwei Personen </translation>
    </message>
    <message>
        <source>  Find Similar Days </source>
        <translation>  Ähnliche Tage finden </translation>
    </message>
    <message>
        <source>  Biorhythms Interpretations </source>
        <translation>  Biorhythmus-Deutungen </translation>
    </message>
</context>
<context>
    <name>cyc::AboutDialog</name>
    <message>
        <source>About Cyclarium</source>
        <translation>Über Cyclarium</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>Draws biorhythm charts for one or two persons: the physical, emotional, intellectual and intuitional cycles of any month, with a calendar, a whole-year view and searches for good and bad days.</source>
        <translation>Zeichnet Biorhythmus-Diagramme für eine oder zwei Personen: den körperlichen, seelischen, geistigen und intuitiven Zyklus eines beliebigen Monats, mit Kalender, Jahresansicht und der Suche nach guten und schlechten Tagen.</translation>
    </message>
    <message>
        <source>Biorhythms are offered for reflection and entertainment, not as medical advice.</source>
        <translation>Biorhythmen dienen der Besinnung und Unterhaltung, nicht als medizinischer Rat.</translation>
    </message>
    <message>
        <source>Settings (wavedays.ini) and birth date book (birthdat.lst) are kept in:
</source>
        <translation>Einstellungen (wavedays.ini) und Geburtsdatenbuch (birthdat.lst) liegen in:
</translation>
    </message>
</context>
<context>
    <name>cyc::AdjustCyclesDialog</name>
    <message>
        <source>Physical</source>
        <translation>Körperlich</translation>
    </message>
    <message>
        <source>Emotional</source>
        <translation>Seelisch</translation>
    </message>
    <message>
        <source>Intellectual</source>
        <translation>Geistig</translation>
    </message>
    <message>
        <source>Intuitional</source>
        <translation>Intuitiv</translation>
    </message>
    <message>
        <source>Show more</source>
        <translation>Mehr anzeigen</translation>
    </message>
    <message>
        <source>Show less</source>
        <translation>Weniger anzeigen</translation>
    </message>
    <message>
        <source>Adjust Cycles</source>
        <translation>Zyklen anpassen</translation>
    </message>
    <message>
        <source>Days     Hours     Minutes</source>
        <translation>Tage     Stunden     Minuten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>cyc::BirthBookWindow</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>cyc::CalendarWindow</name>
    <message>
        <source>&amp;Calendar</source>
        <translation>&amp;Kalender</translation>
    </message>
    <message>
        <source>&amp;Entire year</source>
        <translation>Ganzes &amp;Jahr</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>P&amp;rint HQ</source>
        <translation>&amp;Qualitätsdruck</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Expor&amp;t...</source>
        <translation>Expor&amp;tieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>An&amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Show Lunar Phase</source>
        <translation>&amp;Mondphase anzeigen</translation>
    </message>
    <message>
        <source>Cyclarium calendar</source>
        <translation>Cyclarium-Kalender</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>First Day of &amp;Week</source>
        <translation>Erster &amp;Wochentag</translation>
    </message>
    <message>
        <source>&amp;Sunday</source>
        <translation>&amp;Sonntag</translation>
    </message>
    <message>
        <source>&amp;Monday</source>
        <translation>&amp;Montag</translation>
    </message>
    <message>
        <source>&amp;Locale Default (%1)</source>
        <translation>&amp;Wie im System (%1)</translation>
    </message>
</context>
<context>
    <name>cyc::ChartWindow</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Cyclarium will speak the chosen language when it starts again.</source>
        <translation>Cyclarium verwendet die gewählte Sprache beim nächsten Start.</translation>
    </message>
    <message>
        <source>&amp;System Language</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <source>Cyclarium chart</source>
        <translation>Cyclarium-Diagramm</translation>
    </message>
    <message>
        <source>chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Enter a birth date first.</source>
        <translation>Geben Sie zuerst ein Geburtsdatum ein.</translation>
    </message>
    <message>
        <source>Risky days are listed for one person and the primary or I-Ching cycles.</source>
        <translation>Kritische Tage werden für eine Person und die Haupt- oder I-Ching-Zyklen aufgeführt.</translation>
    </message>
</context>
<context>
    <name>cyc::DateDialog</name>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>cyc::DayListWindow</name>
    <message>
        <source>&amp;Show</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>cyc::DaysAheadWindow</name>
    <message>
        <source>Days Ahead</source>
        <translation>Kommende Tage</translation>
    </message>
    <message>
        <source>&amp;Risky days of the next</source>
        <translation>&amp;Kritische Tage der nächsten</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>Cycles crossing</source>
        <translation>Kreuzende Zyklen</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Mehrere</translation>
    </message>
    <message>
        <source>Double-click a day to show its month in the chart</source>
        <translation>Doppelklicken Sie auf einen Tag, um seinen Monat im Diagramm zu zeigen</translation>
    </message>
    <message>
        <source>Enter a birth date first: Dates &gt; Dates.</source>
        <translation>Geben Sie zuerst ein Geburtsdatum ein: Daten &gt; Daten eingeben.</translation>
    </message>
    <message>
        <source>From %1: 1 risky day of the two persons.</source>
        <translation>Ab %1: 1 kritischer Tag der beiden Personen.</translation>
    </message>
    <message>
        <source>From %1: %2 risky days of the two persons.</source>
        <translation>Ab %1: %2 kritische Tage der beiden Personen.</translation>
    </message>
    <message>
        <source>From %1: 1 risky day.</source>
        <translation>Ab %1: 1 kritischer Tag.</translation>
    </message>
    <message>
        <source>From %1: %2 risky days.</source>
        <translation>Ab %1: %2 kritische Tage.</translation>
    </message>
    <message>
        <source>That month begins before a birth date.</source>
        <translation>Dieser Monat beginnt vor einem Geburtsdatum.</translation>
    </message>
</context>
<context>
    <name>cyc::ExportDialog</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>&amp;Picture</source>
        <translation>&amp;Bild</translation>
    </message>
    <message>
        <source>PNG image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>SVG drawing</source>
        <translation>SVG-Zeichnung</translation>
    </message>
    <message>
        <source>PDF page (A4)</source>
        <translation>PDF-Seite (A4)</translation>
    </message>
    <message>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <source>Print &amp;quality (twice the pixels, 192 dpi)</source>
        <translation>Druck&amp;qualität (doppelte Pixelzahl, 192 dpi)</translation>
    </message>
    <message>
        <source>A PDF is one landscape A4 page in vectors; the picture fills it.</source>
        <translation>Ein PDF ist eine A4-Seite im Querformat in Vektoren; das Bild füllt sie aus.</translation>
    </message>
    <message>
        <source>Risky days as an &amp;iCalendar file</source>
        <translation>Kritische Tage als &amp;iCalendar-Datei</translation>
    </message>
    <message>
        <source>&amp;Months ahead:</source>
        <translation>&amp;Monate voraus:</translation>
    </message>
    <message>
        <source>Day values of the month as C&amp;SV</source>
        <translation>Tageswerte des Monats als C&amp;SV</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Export the %1</source>
        <translation>Exportieren: %1</translation>
    </message>
    <message>
        <source>One all-day event a risky day, from %1 on.</source>
        <translation>Ein ganztägiger Termin je kritischem Tag, ab %1.</translation>
    </message>
    <message>
        <source>One row a day, one column a cycle and person.</source>
        <translation>Eine Zeile je Tag, eine Spalte je Zyklus und Person.</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>A PNG picture of %1 million pixels is too large; choose a smaller size or an SVG drawing.</source>
        <translation>Ein PNG-Bild mit %1 Millionen Pixeln ist zu groß; wählen Sie eine kleinere Größe oder eine SVG-Zeichnung.</translation>
    </message>
    <message>
        <source>The picture could not be made at this size:
%1</source>
        <translation>Das Bild konnte in dieser Größe nicht erstellt werden:
%1</translation>
    </message>
    <message>
        <source>%1
is a folder.</source>
        <translation>%1
ist ein Ordner.</translation>
    </message>
    <message>
        <source>%1
already exists. Replace it?</source>
        <translation>%1
existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The file could not be written:
%1
</source>
        <translation>Die Datei konnte nicht geschrieben werden:
%1
</translation>
    </message>
    <message>
        <source>The %1 was exported to
%2</source>
        <translation>Exportiert (%1) nach
%2</translation>
    </message>
</context>
<context>
    <name>cyc::HelpWindow</name>
    <message>
        <source>Welcome to Cyclarium</source>
        <translation>Willkommen bei Cyclarium</translation>
    </message>
    <message>
        <source>The chart window</source>
        <translation>Das Diagrammfenster</translation>
    </message>
    <message>
        <source>Entering dates</source>
        <translation>Daten eingeben</translation>
    </message>
    <message>
        <source>Two persons and compatibility</source>
        <translation>Zwei Personen und Kompatibilität</translation>
    </message>
    <message>
        <source>Cycles to show</source>
        <translation>Anzuzeigende Zyklen</translation>
    </message>
    <message>
        <source>Adjusting the cycles</source>
        <translation>Die Zyklen anpassen</translation>
    </message>
    <message>
        <source>Colours, line styles and grid</source>
        <translation>Farben, Linienarten und Raster</translation>
    </message>
    <message>
        <source>Month calendar and moon phase</source>
        <translation>Monatskalender und Mondphase</translation>
    </message>
    <message>
        <source>The entire year</source>
        <translation>Das ganze Jahr</translation>
    </message>
    <message>
        <source>Good, bad and similar days</source>
        <translation>Gute, schlechte und ähnliche Tage</translation>
    </message>
    <message>
        <source>Days ahead and reminders</source>
        <translation>Kommende Tage und Erinnerungen</translation>
    </message>
    <message>
        <source>Interpretations</source>
        <translation>Deutungen</translation>
    </message>
    <message>
        <source>The birth date book</source>
        <translation>Das Geburtsdatenbuch</translation>
    </message>
    <message>
        <source>Printing, copying and exporting</source>
        <translation>Drucken, Kopieren und Exportieren</translation>
    </message>
    <message>
        <source>The About Biorhythms reader</source>
        <translation>Der Lesetext „Über Biorhythmen“</translation>
    </message>
    <message>
        <source>Saving your settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Cyclarium Help</source>
        <translation>Cyclarium-Hilfe</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back to the previous page (Alt+Left)</source>
        <translation>Zurück zur vorigen Seite (Alt+Pfeil links)</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Forward again (Alt+Right)</source>
        <translation>Wieder vorwärts (Alt+Pfeil rechts)</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>The start page (Alt+Home)</source>
        <translation>Die Startseite (Alt+Pos1)</translation>
    </message>
</context>
<context>
    <name>cyc::InterpretationWindow</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>cyc::PrintMonthsDialog</name>
    <message>
        <source>Print Months</source>
        <translation>Monate drucken</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Include a note?</source>
        <translation>Notiz hinzufügen?</translation>
    </message>
    <message>
        <source>Add Name(s)?</source>
        <translation>Name(n) hinzufügen?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>cyc::PrinterSession</name>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print the pages (Ctrl+P)</source>
        <translation>Seiten drucken (Strg+P)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The pages were saved as a PDF file:
%1</source>
        <translation>Die Seiten wurden als PDF-Datei gespeichert:
%1</translation>
    </message>
    <message>
        <source>Print Preview - %1</source>
        <translation>Druckvorschau - %1</translation>
    </message>
</context>
<context>
    <name>cyc::ReaderWindow</name>
    <message>
        <source>About Biorhythms</source>
        <translation>Über Biorhythmen</translation>
    </message>
    <message>
        <source>&amp;About Biorhythms...</source>
        <translation>Über &amp;Biorhythmen...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
</context>
<context>
    <name>cyc::ReminderDialog</name>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <source>Keep Cyclarium in the system &amp;tray</source>
        <translation>Cyclarium im &amp;Infobereich behalten</translation>
    </message>
    <message>
        <source>&amp;Remind me of risky days, the day before and on the day, at</source>
        <translation>An kritische Tage &amp;erinnern, am Vortag und am Tag selbst, um</translation>
    </message>
    <message>
        <source>Hour of the reminders</source>
        <translation>Uhrzeit der Erinnerungen</translation>
    </message>
    <message>
        <source>&amp;Start when I log in (in the tray)</source>
        <translation>Beim &amp;Anmelden starten (im Infobereich)</translation>
    </message>
    <message>
        <source>No system tray was found on this desktop: closing the chart window ends the program.</source>
        <translation>Auf dieser Arbeitsfläche wurde kein Infobereich gefunden: Das Schließen des Diagrammfensters beendet das Programm.</translation>
    </message>
    <message>
        <source>No desktop notification service was found: reminders cannot be shown.</source>
        <translation>Es wurde kein Benachrichtigungsdienst gefunden: Erinnerungen können nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>Some settings could not be kept:
%1</source>
        <translation>Einige Einstellungen konnten nicht gespeichert werden:
%1</translation>
    </message>
</context>
<context>
    <name>cyc::SplashWindow</name>
    <message>
        <source>Biorhythm charts</source>
        <translation>Biorhythmus-Diagramme</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>cyc::StyleDialog</name>
    <message>
        <source>Style</source>
        <translation>Linienart</translation>
    </message>
    <message>
        <source>Color set:</source>
        <translation>Farbschema:</translation>
    </message>
</context>
<context>
    <name>cyc::TrayReminders</name>
    <message>
        <source>&amp;Show Cyclarium</source>
        <translation>Cyclarium &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Days Ahead</source>
        <translation>&amp;Kommende Tage</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>cyc::YearWindow</name>
    <message>
        <source>&amp;Entire Year</source>
        <translation>Ganzes &amp;Jahr</translation>
    </message>
    <message>
        <source>&amp;Show</source>
        <translation>An&amp;zeigen</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Diagramme</translation>
    </message>
    <message>
        <source>&amp;Calendar</source>
        <translation>&amp;Kalender</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Expor&amp;t...</source>
        <translation>Expor&amp;tieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
</context>
</TS>
