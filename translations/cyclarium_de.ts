<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BookButton</name>
    <message>
        <location filename="../src/model/book/book_modes.cpp" line="+46"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add OK</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete OK</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <location filename="../src/draw/draw_calendar.cpp" line="+17"/>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location filename="../src/draw/draw_header.cpp" line="+40"/>
        <location filename="../src/draw/draw_year.cpp" line="+18"/>
        <location filename="../src/draw/print_months.cpp" line="+31"/>
        <source>Born on: </source>
        <translation>Geboren am: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> Born on: </source>
        <translation> Geboren am: </translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cycles:</source>
        <translation>Zyklen:</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Risky Days:</source>
        <translation>Kritische Tage:</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Compatibility:</source>
        <translation>Kompatibilität:</translation>
    </message>
    <message>
        <location filename="../src/draw/draw_year.cpp" line="+14"/>
        <source>Year %1</source>
        <translation>Jahr %1</translation>
    </message>
    <message>
        <location filename="../src/draw/draw_year_calendars.cpp" line="+21"/>
        <source>P - Physical,  E - Emotional,  In - Intellectual,  Iu - Intuitional Cycle</source>
        <translation>K - körperlicher,  S - seelischer,  G - geistiger,  I - intuitiver Zyklus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>P - Physical,  E - Emotional,  In - Intellectual, Iu - Intuitional Cycle</source>
        <translation>K - körperlicher,  S - seelischer,  G - geistiger, I - intuitiver Zyklus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A - Aesthetic,  S - Self-Awareness,  Sp - Spiritual Cycle</source>
        <translation>Ä - ästhetischer Zyklus,  S - Selbstwahrnehmung,  Sp - spiritueller Zyklus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>+:  Cycle enters Positive Phase;  -:  Cycle enters Negative Phase</source>
        <translation>+:  Zyklus tritt in die positive Phase;  -:  Zyklus tritt in die negative Phase</translation>
    </message>
    <message>
        <location line="+84"/>
        <location filename="../src/draw/draw_year_charts.cpp" line="+41"/>
        <source>I-Ching Biorhythms - Year %1</source>
        <translation>I-Ching-Biorhythmen - Jahr %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/draw/draw_year_charts.cpp" line="-4"/>
        <source>Biorhythms - Year %1</source>
        <translation>Biorhythmen - Jahr %1</translation>
    </message>
    <message>
        <location filename="../src/draw/draw_year_charts.cpp" line="+2"/>
        <source>Secondary Biorhythms - Year %1</source>
        <translation>Sekundäre Biorhythmen - Jahr %1</translation>
    </message>
    <message>
        <location filename="../src/draw/empty_chart_hint.h" line="+14"/>
        <source>Dates → Dates to enter a birth date</source>
        <translation>Daten → Daten eingeben, um ein Geburtsdatum einzugeben</translation>
    </message>
    <message>
        <location filename="../src/draw/print_months.cpp" line="-14"/>
        <source>Biorhythms for:</source>
        <translation>Biorhythmen für:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Printed by %1 on %2</source>
        <translation>Gedruckt von %1 am %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Start on: </source>
        <translation>Beginn am: </translation>
    </message>
    <message>
        <location filename="../src/draw/readout.cpp" line="+43"/>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <location filename="../src/draw/view_print_jobs.cpp" line="+26"/>
        <source>Cyclarium calendar</source>
        <translation>Cyclarium-Kalender</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>About Biorhythms</source>
        <translation>Über Biorhythmen</translation>
    </message>
</context>
<context>
    <name>Cycle</name>
    <message>
        <location filename="../src/model/core/cycle_model.h" line="+45"/>
        <source>Physical</source>
        <translation>Körperlich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Emotional</source>
        <translation>Seelisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intellectual</source>
        <translation>Geistig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Aesthetic</source>
        <translation>Ästhetisch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>S-Awareness</source>
        <translation>S-Wahrnehmung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spiritual</source>
        <translation>Spirituell</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Passion</source>
        <translation>Leidenschaft</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wisdom</source>
        <translation>Weisheit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mastery</source>
        <translation>Meisterschaft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intuitional</source>
        <translation>Intuitiv</translation>
    </message>
</context>
<context>
    <name>CycleLetter</name>
    <message>
        <location filename="../src/model/core/cycle_labels.cpp" line="+14"/>
        <source>P</source>
        <translation>K</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E</source>
        <translation>S</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In</source>
        <translation>G</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Iu</source>
        <translation>I</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A</source>
        <translation>Ä</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sp</source>
        <translation>Sp</translation>
    </message>
</context>
<context>
    <name>DateDialog</name>
    <message>
        <location filename="../src/model/commands/date_steps.cpp" line="+58"/>
        <source>When Start Showing Biorhythms?</source>
        <translation>Ab wann Biorhythmen anzeigen?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Birth Date</source>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Birth Date - First Person</source>
        <translation>Geburtsdatum - erste Person</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Birth Date - Second Person</source>
        <translation>Geburtsdatum - zweite Person</translation>
    </message>
</context>
<context>
    <name>Interpretation</name>
    <message>
        <location filename="../src/draw/interpretation.cpp" line="+16"/>
        <source>     Physical: + , Emotional: +, Intellectual: +</source>
        <translation>     Körperlich: + , Seelisch: +, Geistig: +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>You can undertake complex tasks and work that requires a lot of efforts and patience. Sports and exercise will be easy and pleasant. Good time to pass exams.</source>
        <translation>Sie können schwierige Aufgaben und Arbeiten angehen, die viel Mühe und Geduld erfordern. Sport und Bewegung fallen leicht und machen Freude. Eine gute Zeit für Prüfungen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>     Physical: + , Emotional: +, Intellectual: -</source>
        <translation>     Körperlich: + , Seelisch: +, Geistig: -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Good physical and mental mood. Good time to start diet treatment or procedures at a health center or spa. Body will be more resistant to pain and fatigue. Good time to do long-delayed tasks that require handwork or physical efforts.</source>
        <translation>Gute körperliche und seelische Verfassung. Eine gute Zeit, eine Diät oder eine Kur zu beginnen. Der Körper ist widerstandsfähiger gegen Schmerz und Müdigkeit. Eine gute Zeit für lange aufgeschobene Arbeiten, die Handarbeit oder körperliche Anstrengung erfordern.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>     Physical: + , Emotional: -, Intellectual: +</source>
        <translation>     Körperlich: + , Seelisch: -, Geistig: +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Most likely mood will be bad. You may be more impatient with your friends and colleagues. However, you will feel efficient and smart both at work and at home.</source>
        <translation>Die Stimmung ist wahrscheinlich schlecht. Sie sind vielleicht ungeduldiger mit Freunden und Kollegen. Dennoch fühlen Sie sich bei der Arbeit und zu Hause leistungsfähig und klug.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>     Physical: + , Emotional: -, Intellectual: -</source>
        <translation>     Körperlich: + , Seelisch: -, Geistig: -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>During this time people can be irritated faster or become nervous because of trifles. It is more difficult to control anger. Do not try to solve difficult problems during this period. It is better to use energy for physical exercises.</source>
        <translation>In dieser Zeit ist man schneller gereizt oder wird wegen Kleinigkeiten nervös. Ärger lässt sich schwerer beherrschen. Versuchen Sie in dieser Zeit nicht, schwierige Probleme zu lösen. Nutzen Sie Ihre Energie besser für körperliche Übungen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>     Physical: - , Emotional: +, Intellectual: +</source>
        <translation>     Körperlich: - , Seelisch: +, Geistig: +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brain works at full capacity, people are open-minded and in a good mood. Friendships established during this time should be long lasting. While studying such topics as foreign language, good results will be reached.</source>
        <translation>Der Kopf arbeitet mit voller Kraft, man ist aufgeschlossen und gut gelaunt. In dieser Zeit geschlossene Freundschaften dürften lange halten. Beim Lernen, etwa einer Fremdsprache, werden gute Ergebnisse erzielt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>     Physical: - , Emotional: +, Intellectual: -</source>
        <translation>     Körperlich: - , Seelisch: +, Geistig: -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Try not to overtire. It will be difficult to concentrate, thus you will spend much more time than usual for tasks that require thoroughness and accurateness. If possible, plan such tasks for another other period of time. Better spend the good mood of this day for meeting with friends, a trip, shopping, etc.</source>
        <translation>Versuchen Sie, sich nicht zu übermüden. Das Konzentrieren fällt schwer, daher brauchen Sie für gründliche und genaue Arbeiten viel mehr Zeit als sonst. Planen Sie solche Arbeiten nach Möglichkeit für eine andere Zeit. Nutzen Sie die gute Stimmung dieses Tages lieber für Treffen mit Freunden, einen Ausflug, einen Einkaufsbummel usw.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>     Physical: - , Emotional: -, Intellectual: +</source>
        <translation>     Körperlich: - , Seelisch: -, Geistig: +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not bad day for persons that perform headwork. However, you will lack energy. Try to avoid work that requires more considerable physical efforts.</source>
        <translation>Kein schlechter Tag für Kopfarbeiter. Allerdings fehlt Ihnen Energie. Meiden Sie Arbeiten, die größere körperliche Anstrengung erfordern.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>     Physical: - , Emotional: -, Intellectual: -</source>
        <translation>     Körperlich: - , Seelisch: -, Geistig: -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If possible, try to spend more time for rest. However, lying in bed is not a good solution, better to take a walk or read a book. Symptoms of an illness, if there is one, may grow stronger. On such days, when all cycles are negative, vitamins and minerals are assimilated better than usual. This holds for those from food as well as for those taken as supplements. Medicine taken during such a period works better, too.</source>
        <translation>Gönnen Sie sich nach Möglichkeit mehr Ruhe. Im Bett zu liegen ist allerdings keine gute Lösung; gehen Sie lieber spazieren oder lesen Sie ein Buch. Anzeichen einer Krankheit, falls eine besteht, können sich verstärken. An solchen Tagen, an denen alle Zyklen negativ sind, werden Vitamine und Mineralstoffe besser als sonst aufgenommen. Das gilt für die aus der Nahrung ebenso wie für Nahrungsergänzungen. Auch in dieser Zeit eingenommene Arzneimittel wirken besser.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Day: </source>
        <translation>Tag: </translation>
    </message>
    <message>
        <location line="+12"/>
        <source>     Days passed since Birthday: </source>
        <translation>     Seit der Geburt vergangene Tage: </translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <location filename="../src/model/menus/derived_menu_view.cpp" line="+21"/>
        <location filename="../src/model/menus/menu_tree.cpp" line="+95"/>
        <source>Main 3 &amp;cycles only</source>
        <translation>Nur die 3 &amp;Hauptzyklen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>All 3 I-Ching &amp;cycles</source>
        <translation>Alle 3 I-Ching-Z&amp;yklen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/model/menus/menu_tree.cpp" line="+1"/>
        <source>  &amp;Physical</source>
        <translation>  Körpe&amp;rlich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>  &amp;Aesthetic</source>
        <translation>  Ästhetis&amp;ch</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/model/menus/menu_tree.cpp" line="+1"/>
        <source>  &amp;Emotional</source>
        <translation>  &amp;Seelisch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>  Sel&amp;f-Awareness</source>
        <translation>  Selbstwahrnehm&amp;ung</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/model/menus/menu_tree.cpp" line="+1"/>
        <source>  &amp;Intellectual</source>
        <translation>  &amp;Geistig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>  &amp;Spiritual</source>
        <translation>  S&amp;pirituell</translation>
    </message>
    <message>
        <location filename="../src/model/menus/menu_tree.cpp" line="-65"/>
        <source>&amp;File</source>
        <comment>menu bar</comment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Printer &amp;Setup</source>
        <translation>Drucker&amp;einrichtung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>P&amp;rint HQ</source>
        <translation>&amp;Qualitätsdruck</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Entire Year</source>
        <translation>Ganzes &amp;Jahr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre&amp;view</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export...</source>
        <translation>E&amp;xportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save Settings</source>
        <translation>Einstellungen &amp;speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;ave Settings on Exit</source>
        <translation>&amp;Einstellungen beim Beenden speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Dates</source>
        <comment>menu bar</comment>
        <translation>Da&amp;ten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Dates</source>
        <translation>&amp;Daten eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Data&amp;Base</source>
        <translation>Daten&amp;bank</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Take</source>
        <translation>Über&amp;nehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View</source>
        <translation>&amp;Ansehen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;View</source>
        <comment>menu bar</comment>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Colors of Curves</source>
        <translation>&amp;Farben der Kurven</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+6"/>
        <source>&amp;Physical</source>
        <translation>&amp;Körperlich</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>&amp;Emotional</source>
        <translation>&amp;Seelisch</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>&amp;Intellectual</source>
        <translation>&amp;Geistig</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>Int&amp;uitional</source>
        <translation>&amp;Intuitiv</translation>
    </message>
    <message>
        <location line="-5"/>
        <location line="+6"/>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>&amp;Style</source>
        <translation>&amp;Linienart</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Grid</source>
        <translation>&amp;Raster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Narrow</source>
        <translation>&amp;Eng</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Wide</source>
        <translation>&amp;Weit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;NoGrid</source>
        <translation>&amp;Kein Raster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;olor</source>
        <translation>F&amp;arbe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;tyle</source>
        <translation>L&amp;inienart</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Days &amp;Ahead</source>
        <translation>K&amp;ommende Tage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Show</source>
        <comment>menu bar</comment>
        <translation>An&amp;zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Next Month</source>
        <translation>&amp;Nächster Monat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pre&amp;vious Month</source>
        <translation>&amp;Vorheriger Monat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Calendar</source>
        <translation>&amp;Kalender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entire &amp;Year</source>
        <translation>Ganzes &amp;Jahr</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Risky Days</source>
        <translation>Kritische &amp;Tage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A&amp;mplitudes</source>
        <translation>A&amp;mplituden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;ompatibility</source>
        <translation>Kompati&amp;bilität</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;All Curves</source>
        <translation>&amp;Alle Kurven</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>  Int&amp;uitional</source>
        <translation>  &amp;Intuitiv</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Secondary Biorhythms:</source>
        <translation>Sekundär&amp;e Biorhythmen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  &amp;Passion</source>
        <translation>  &amp;Leidenschaft</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  &amp;Wisdom</source>
        <translation>  &amp;Weisheit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  M&amp;astery</source>
        <translation>  Meisterscha&amp;ft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Zodiac Sign</source>
        <translation>Stern&amp;zeichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Options</source>
        <comment>menu bar</comment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;One Person</source>
        <translation>&amp;Eine Person</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Two Persons</source>
        <translation>&amp;Zwei Personen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Find Closest</source>
        <translation>Nächste &amp;finden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Good Days</source>
        <translation>&amp;Gute Tage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Bad Days</source>
        <translation>&amp;Schlechte Tage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find &amp;Similar Days</source>
        <translation>Ä&amp;hnliche Tage finden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>I&amp;nterpretations</source>
        <translation>&amp;Deutungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Adjust Cycles</source>
        <translation>Zyklen &amp;anpassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>S&amp;how Tool Tips</source>
        <translation>&amp;Tooltips anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Reminders</source>
        <translation>E&amp;rinnerungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Se&amp;condary Biorhythms</source>
        <translation>Se&amp;kundäre Biorhythmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;I-Ching Biorhythms</source>
        <translation>&amp;I-Ching-Biorhythmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <comment>menu bar</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;About This Program</source>
        <translation>Über dieses &amp;Programm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A&amp;bout Biorhythms</source>
        <translation>Über &amp;Biorhythmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help Index</source>
        <translation>&amp;Hilfeindex</translation>
    </message>
    <message>
        <location filename="../src/model/menus/menu_tree.h" line="+36"/>
        <source>Needs Show → Main 3 cycles only</source>
        <translation>Erfordert Anzeigen → Nur die 3 Hauptzyklen</translation>
    </message>
</context>
<context>
    <name>Message</name>
    <message>
        <location filename="../src/model/ahead/reminders.cpp" line="+33"/>
        <source>Risky day today</source>
        <translation>Heute kritischer Tag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Risky day tomorrow</source>
        <translation>Morgen kritischer Tag</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>No birth date entered yet (Dates &gt; Dates)</source>
        <translation>Noch kein Geburtsdatum eingegeben (Daten &gt; Daten eingeben)</translation>
    </message>
    <message>
        <location filename="../src/model/book/birth_list.cpp" line="+92"/>
        <source>File %1 does not exist. Select menu item Dates, DataBase, Add and add a new entry, and program will create Birth Date Database for you.</source>
        <translation>Die Datei %1 existiert nicht. Wählen Sie den Menüpunkt Daten, Datenbank, Hinzufügen und fügen Sie einen neuen Eintrag hinzu; das Programm legt das Geburtsdatenbuch dann für Sie an.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>File %1 cannot be read: %2. Its entries cannot be shown, and the program does not write over it.</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2. Ihre Einträge können nicht angezeigt werden, und das Programm überschreibt sie nicht.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The birth date book was read only up to %1. The entries after that are not listed; they stay in the file as they are.</source>
        <translation>Das Geburtsdatenbuch wurde nur bis %1 gelesen. Die Einträge danach werden nicht aufgeführt; sie bleiben unverändert in der Datei.</translation>
    </message>
    <message>
        <location filename="../src/model/book/birth_list.h" line="+31"/>
        <source>You can not store more than 998 dates! Delete some entries and try again.</source>
        <translation>Sie können nicht mehr als 998 Daten speichern! Löschen Sie einige Einträge und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <location filename="../src/model/book/book_modes.cpp" line="+52"/>
        <source>The name cannot be stored as typed: the birth date book holds only Western European letters and signs (Windows-1252), and these characters are not among them: %1
Please change the name.</source>
        <translation>Der Name kann so nicht gespeichert werden: Das Geburtsdatenbuch fasst nur westeuropäische Buchstaben und Zeichen (Windows-1252), und diese Zeichen gehören nicht dazu: %1
Bitte ändern Sie den Namen.</translation>
    </message>
    <message>
        <location line="+8"/>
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
        <location filename="../src/model/book/book_modes.h" line="+26"/>
        <source>Birth Dates</source>
        <translation>Geburtsdaten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No more room...</source>
        <translation>Kein Platz mehr...</translation>
    </message>
    <message>
        <location filename="../src/model/commands/chart_commands.cpp" line="+54"/>
        <source>Save Settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <location filename="../src/model/commands/chart_commands.h" line="+18"/>
        <source>Exit Biorhythms?</source>
        <translation>Biorhythmen beenden?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>        Are you sure?</source>
        <translation>        Sind Sie sicher?</translation>
    </message>
    <message>
        <location filename="../src/model/commands/date_steps.h" line="+55"/>
        <location filename="../src/model/commands/month_navigation.h" line="+14"/>
        <location line="+6"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Please Re-Enter Dates. 
<byte value="xd"/>Start Date is Earlier Than Birth Date!</source>
        <translation>Bitte geben Sie die Daten erneut ein. 
<byte value="xd"/>Das Startdatum liegt vor dem Geburtsdatum!</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/model/commands/month_navigation.h" line="-3"/>
        <source>Please Re-Enter Dates. 
<byte value="xd"/> Start Date is Earlier Than Birth Date!</source>
        <translation>Bitte geben Sie die Daten erneut ein. 
<byte value="xd"/> Das Startdatum liegt vor dem Geburtsdatum!</translation>
    </message>
    <message>
        <location filename="../src/model/commands/day_pick.h" line="+16"/>
        <source>Similar Days</source>
        <translation>Ähnliche Tage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Program finds Similar Days and Good/Bad Days based on 3 main cycles: Physical, Emotional and Intellectual. <byte value="xd"/>Please uncheck Intuitional cycle in order to use this function (Select &apos;Main 3 cycles only&apos; under menu item Show).</source>
        <translation>Das Programm sucht ähnliche Tage und gute/schlechte Tage anhand der 3 Hauptzyklen: körperlich, seelisch und geistig. <byte value="xd"/>Bitte schalten Sie den intuitiven Zyklus aus, um diese Funktion zu nutzen (wählen Sie „Nur die 3 Hauptzyklen“ im Menü Anzeigen).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Biorhythms interpretations</source>
        <translation>Biorhythmus-Deutungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Program shows interpretations of Biorhythms based on 3 main cycles: Physical, Emotional and Intellectual. <byte value="xd"/>Please uncheck Intuitional cycle in order to use this function (Select &apos;Main 3 cycles only&apos; under menu item Show).</source>
        <translation>Das Programm zeigt Deutungen der Biorhythmen anhand der 3 Hauptzyklen: körperlich, seelisch und geistig. <byte value="xd"/>Bitte schalten Sie den intuitiven Zyklus aus, um diese Funktion zu nutzen (wählen Sie „Nur die 3 Hauptzyklen“ im Menü Anzeigen).</translation>
    </message>
    <message>
        <location filename="../src/model/commands/month_navigation.h" line="+5"/>
        <source>December 3001 is the last month the program can show.</source>
        <translation>Dezember 3001 ist der letzte Monat, den das Programm anzeigen kann.</translation>
    </message>
    <message>
        <location filename="../src/model/search/day_search.cpp" line="+193"/>
        <source>Good Days</source>
        <translation>Gute Tage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Bad Days</source>
        <translation>Schlechte Tage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Days Similar to %1</source>
        <translation>Tage ähnlich wie %1</translation>
    </message>
    <message>
        <location filename="../src/model/search/day_search.h" line="+37"/>
        <source>Calculating...</source>
        <translation>Berechnung läuft...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select a day in the list first, then click Show to see its month.</source>
        <translation>Wählen Sie zuerst einen Tag in der Liste aus und klicken Sie dann auf Anzeigen, um seinen Monat zu sehen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>No such day was found in the twenty years ahead.</source>
        <translation>In den nächsten zwanzig Jahren wurde kein solcher Tag gefunden.</translation>
    </message>
    <message>
        <location filename="../src/ui/export_dialog.cpp" line="+33"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>QAbstractSpinBox</name>
    <message>
        <location filename="../src/platform/qt_translation.cpp" line="+64"/>
        <source>&amp;Select All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Step up</source>
        <translation>&amp;Erhöhen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Step &amp;down</source>
        <translation>&amp;Verringern</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <location line="-12"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <location line="-16"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <location line="+8"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy &amp;Link Location</source>
        <translation>&amp;Linkadresse kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>SecondaryLetter</name>
    <message>
        <location filename="../src/model/core/cycle_labels.cpp" line="+0"/>
        <source>P</source>
        <translation>L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>M</source>
        <translation>M</translation>
    </message>
</context>
<context>
    <name>Toolbar</name>
    <message>
        <location filename="../src/model/menus/derived_menu_view.cpp" line="+7"/>
        <location filename="../src/model/menus/toolbar_layout.h" line="+29"/>
        <source> Exit </source>
        <translation> Beenden </translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/model/menus/toolbar_layout.h" line="+1"/>
        <source> New </source>
        <translation> Neu </translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/model/menus/toolbar_layout.h" line="+1"/>
        <source> Print </source>
        <translation> Drucken </translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/model/menus/toolbar_layout.h" line="+3"/>
        <source> Previous Month </source>
        <translation> Vorheriger Monat </translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/model/menus/toolbar_layout.h" line="+1"/>
        <source> Next Month </source>
        <translation> Nächster Monat </translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/model/menus/toolbar_layout.h" line="+1"/>
        <source> Calendar </source>
        <translation> Kalender </translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+4"/>
        <location filename="../src/model/menus/toolbar_layout.h" line="+1"/>
        <location line="+1"/>
        <source> One Person Mode </source>
        <translation> Modus Eine Person </translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+4"/>
        <source> Two Persons Mode </source>
        <translation> Modus Zwei Personen </translation>
    </message>
    <message>
        <location line="-3"/>
        <source> Enter Dates </source>
        <translation> Daten eingeben </translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/model/menus/toolbar_layout.h" line="+5"/>
        <source> About this Program </source>
        <translation> Über dieses Programm </translation>
    </message>
    <message>
        <location line="+3"/>
        <source> Find Similar Days </source>
        <translation> Ähnliche Tage finden </translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/model/menus/toolbar_layout.h" line="-10"/>
        <source> DataBase </source>
        <translation> Datenbank </translation>
    </message>
    <message>
        <location filename="../src/model/menus/toolbar_layout.h" line="-1"/>
        <source> Enter Date </source>
        <translation> Daten eingeben </translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+1"/>
        <source>  Two Persons Mode </source>
        <translation>  Modus Zwei Personen </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Find Similar Days </source>
        <translation>  Ähnliche Tage finden </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>  Biorhythms Interpretations </source>
        <translation>  Biorhythmus-Deutungen </translation>
    </message>
</context>
<context>
    <name>cyc::AboutDialog</name>
    <message>
        <location filename="../src/ui/about_dialog.cpp" line="+32"/>
        <source>About Cyclarium</source>
        <translation>Über Cyclarium</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Draws biorhythm charts for one or two persons: the physical, emotional, intellectual and intuitional cycles of any month, with a calendar, a whole-year view and searches for good and bad days.</source>
        <translation>Zeichnet Biorhythmus-Diagramme für eine oder zwei Personen: den körperlichen, seelischen, geistigen und intuitiven Zyklus eines beliebigen Monats, mit Kalender, Jahresansicht und der Suche nach guten und schlechten Tagen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Biorhythms are offered for reflection and entertainment, not as medical advice.</source>
        <translation>Biorhythmen dienen der Besinnung und Unterhaltung, nicht als medizinischer Rat.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Settings (wavedays.ini) and birth date book (birthdat.lst) are kept in:
</source>
        <translation>Einstellungen (wavedays.ini) und Geburtsdatenbuch (birthdat.lst) liegen in:
</translation>
    </message>
</context>
<context>
    <name>cyc::AdjustCyclesDialog</name>
    <message>
        <location filename="../src/ui/adjust_cycles_dialog.cpp" line="+54"/>
        <source>Physical</source>
        <translation>Körperlich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Emotional</source>
        <translation>Seelisch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Intellectual</source>
        <translation>Geistig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Intuitional</source>
        <translation>Intuitiv</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show more</source>
        <translation>Mehr anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show less</source>
        <translation>Weniger anzeigen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Adjust Cycles</source>
        <translation>Zyklen anpassen</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Days     Hours     Minutes</source>
        <translation>Tage     Stunden     Minuten</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>cyc::BirthBookWindow</name>
    <message>
        <location filename="../src/ui/birth_book_window.cpp" line="+49"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <location line="+104"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>cyc::CalendarWindow</name>
    <message>
        <location filename="../src/ui/calendar_window.cpp" line="+122"/>
        <source>&amp;Calendar</source>
        <translation>&amp;Kalender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Entire year</source>
        <translation>Ganzes &amp;Jahr</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>P&amp;rint HQ</source>
        <translation>&amp;Qualitätsdruck</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expor&amp;t...</source>
        <translation>Expor&amp;tieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Show</source>
        <translation>An&amp;zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Show Lunar Phase</source>
        <translation>&amp;Mondphase anzeigen</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Cyclarium calendar</source>
        <translation>Cyclarium-Kalender</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>calendar</source>
        <translation>Kalender</translation>
    </message>
</context>
<context>
    <name>cyc::ChartWindow</name>
    <message>
        <location filename="../src/mainwindow/chart_window.cpp" line="+91"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cyclarium will speak the chosen language when it starts again.</source>
        <translation>Cyclarium verwendet die gewählte Sprache beim nächsten Start.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;System Language</source>
        <translation>&amp;Systemsprache</translation>
    </message>
    <message>
        <location line="+110"/>
        <source>Cyclarium chart</source>
        <translation>Cyclarium-Diagramm</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+7"/>
        <source>Enter a birth date first.</source>
        <translation>Geben Sie zuerst ein Geburtsdatum ein.</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Risky days are listed for one person and the primary or I-Ching cycles.</source>
        <translation>Kritische Tage werden für eine Person und die Haupt- oder I-Ching-Zyklen aufgeführt.</translation>
    </message>
</context>
<context>
    <name>cyc::DateDialog</name>
    <message>
        <location filename="../src/ui/date_dialog.cpp" line="+46"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>cyc::DayListWindow</name>
    <message>
        <location filename="../src/ui/day_list_window.cpp" line="+72"/>
        <source>&amp;Show</source>
        <translation>&amp;Anzeigen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>cyc::DaysAheadWindow</name>
    <message>
        <location filename="../src/ui/days_ahead_window.cpp" line="+34"/>
        <location line="+107"/>
        <source>Days Ahead</source>
        <translation>Kommende Tage</translation>
    </message>
    <message>
        <location line="-104"/>
        <source>&amp;Risky days of the next</source>
        <translation>&amp;Kritische Tage der nächsten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Weekday</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Person</source>
        <translation>Person</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cycles crossing</source>
        <translation>Kreuzende Zyklen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Several</source>
        <translation>Mehrere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Double-click a day to show its month in the chart</source>
        <translation>Doppelklicken Sie auf einen Tag, um seinen Monat im Diagramm zu zeigen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Enter a birth date first: Dates &gt; Dates.</source>
        <translation>Geben Sie zuerst ein Geburtsdatum ein: Daten &gt; Daten eingeben.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>From %1: 1 risky day of the two persons.</source>
        <translation>Ab %1: 1 kritischer Tag der beiden Personen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From %1: %2 risky days of the two persons.</source>
        <translation>Ab %1: %2 kritische Tage der beiden Personen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>From %1: 1 risky day.</source>
        <translation>Ab %1: 1 kritischer Tag.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>From %1: %2 risky days.</source>
        <translation>Ab %1: %2 kritische Tage.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>That month begins before a birth date.</source>
        <translation>Dieser Monat beginnt vor einem Geburtsdatum.</translation>
    </message>
</context>
<context>
    <name>cyc::ExportDialog</name>
    <message>
        <location filename="../src/ui/export_dialog.cpp" line="+5"/>
        <location line="+25"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>&amp;Picture</source>
        <translation>&amp;Bild</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>PNG image</source>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVG drawing</source>
        <translation>SVG-Zeichnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF page (A4)</source>
        <translation>PDF-Seite (A4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Format:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>&amp;Width:</source>
        <translation>&amp;Breite:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Height:</source>
        <translation>&amp;Höhe:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print &amp;quality (twice the pixels, 192 dpi)</source>
        <translation>Druck&amp;qualität (doppelte Pixelzahl, 192 dpi)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A PDF is one landscape A4 page in vectors; the picture fills it.</source>
        <translation>Ein PDF ist eine A4-Seite im Querformat in Vektoren; das Bild füllt sie aus.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Risky days as an &amp;iCalendar file</source>
        <translation>Kritische Tage als &amp;iCalendar-Datei</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Months ahead:</source>
        <translation>&amp;Monate voraus:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Day values of the month as C&amp;SV</source>
        <translation>Tageswerte des Monats als C&amp;SV</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Export the %1</source>
        <translation>Exportieren: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>One all-day event a risky day, from %1 on.</source>
        <translation>Ein ganztägiger Termin je kritischem Tag, ab %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>One row a day, one column a cycle and person.</source>
        <translation>Eine Zeile je Tag, eine Spalte je Zyklus und Person.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>PNG images (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>A PNG picture of %1 million pixels is too large; choose a smaller size or an SVG drawing.</source>
        <translation>Ein PNG-Bild mit %1 Millionen Pixeln ist zu groß; wählen Sie eine kleinere Größe oder eine SVG-Zeichnung.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The picture could not be made at this size:
%1</source>
        <translation>Das Bild konnte in dieser Größe nicht erstellt werden:
%1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1
is a folder.</source>
        <translation>%1
ist ein Ordner.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1
already exists. Replace it?</source>
        <translation>%1
existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The file could not be written:
%1
</source>
        <translation>Die Datei konnte nicht geschrieben werden:
%1
</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The %1 was exported to
%2</source>
        <translation>Exportiert (%1) nach
%2</translation>
    </message>
</context>
<context>
    <name>cyc::HelpWindow</name>
    <message>
        <location filename="../src/ui/help_window.cpp" line="+92"/>
        <source>Welcome to Cyclarium</source>
        <translation>Willkommen bei Cyclarium</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The chart window</source>
        <translation>Das Diagrammfenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entering dates</source>
        <translation>Daten eingeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Two persons and compatibility</source>
        <translation>Zwei Personen und Kompatibilität</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cycles to show</source>
        <translation>Anzuzeigende Zyklen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjusting the cycles</source>
        <translation>Die Zyklen anpassen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Colours, line styles and grid</source>
        <translation>Farben, Linienarten und Raster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month calendar and moon phase</source>
        <translation>Monatskalender und Mondphase</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The entire year</source>
        <translation>Das ganze Jahr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Good, bad and similar days</source>
        <translation>Gute, schlechte und ähnliche Tage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Days ahead and reminders</source>
        <translation>Kommende Tage und Erinnerungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Interpretations</source>
        <translation>Deutungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The birth date book</source>
        <translation>Das Geburtsdatenbuch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Printing, copying and exporting</source>
        <translation>Drucken, Kopieren und Exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The About Biorhythms reader</source>
        <translation>Der Lesetext „Über Biorhythmen“</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saving your settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Cyclarium Help</source>
        <translation>Cyclarium-Hilfe</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Back to the previous page (Alt+Left)</source>
        <translation>Zurück zur vorigen Seite (Alt+Pfeil links)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Forward again (Alt+Right)</source>
        <translation>Wieder vorwärts (Alt+Pfeil rechts)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The start page (Alt+Home)</source>
        <translation>Die Startseite (Alt+Pos1)</translation>
    </message>
</context>
<context>
    <name>cyc::InterpretationWindow</name>
    <message>
        <location filename="../src/ui/interpretation_window.cpp" line="+88"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>cyc::PrintMonthsDialog</name>
    <message>
        <location filename="../src/ui/print_months_dialog.cpp" line="+49"/>
        <source>Print Months</source>
        <translation>Monate drucken</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Include a note?</source>
        <translation>Notiz hinzufügen?</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Add Name(s)?</source>
        <translation>Name(n) hinzufügen?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>cyc::PrinterSession</name>
    <message>
        <location filename="../src/platform/qt_printer_session.cpp" line="+48"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print the pages (Ctrl+P)</source>
        <translation>Seiten drucken (Strg+P)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The pages were saved as a PDF file:
%1</source>
        <translation>Die Seiten wurden als PDF-Datei gespeichert:
%1</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Print Preview - %1</source>
        <translation>Druckvorschau - %1</translation>
    </message>
</context>
<context>
    <name>cyc::ReaderWindow</name>
    <message>
        <location filename="../src/ui/reader_window.cpp" line="+60"/>
        <source>About Biorhythms</source>
        <translation>Über Biorhythmen</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>&amp;About Biorhythms...</source>
        <translation>Über &amp;Biorhythmen...</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+3"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Exit</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
</context>
<context>
    <name>cyc::ReminderDialog</name>
    <message>
        <location filename="../src/ui/reminder_dialog.cpp" line="+44"/>
        <location line="+87"/>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <location line="-84"/>
        <source>Keep Cyclarium in the system &amp;tray</source>
        <translation>Cyclarium im &amp;Infobereich behalten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Remind me of risky days, the day before and on the day, at</source>
        <translation>An kritische Tage &amp;erinnern, am Vortag und am Tag selbst, um</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Hour of the reminders</source>
        <translation>Uhrzeit der Erinnerungen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>&amp;Start when I log in (in the tray)</source>
        <translation>Beim &amp;Anmelden starten (im Infobereich)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No system tray was found on this desktop: closing the chart window ends the program.</source>
        <translation>Auf dieser Arbeitsfläche wurde kein Infobereich gefunden: Das Schließen des Diagrammfensters beendet das Programm.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No desktop notification service was found: reminders cannot be shown.</source>
        <translation>Es wurde kein Benachrichtigungsdienst gefunden: Erinnerungen können nicht angezeigt werden.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Some settings could not be kept:
%1</source>
        <translation>Einige Einstellungen konnten nicht gespeichert werden:
%1</translation>
    </message>
</context>
<context>
    <name>cyc::StyleDialog</name>
    <message>
        <location filename="../src/ui/style_dialog.cpp" line="+90"/>
        <source>Style</source>
        <translation>Linienart</translation>
    </message>
</context>
<context>
    <name>cyc::TrayReminders</name>
    <message>
        <location filename="../src/platform/qt_tray_reminders.cpp" line="+77"/>
        <source>&amp;Show Cyclarium</source>
        <translation>Cyclarium &amp;anzeigen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Days Ahead</source>
        <translation>&amp;Kommende Tage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>cyc::YearWindow</name>
    <message>
        <location filename="../src/ui/year_window.cpp" line="+91"/>
        <source>&amp;Entire Year</source>
        <translation>Ganzes &amp;Jahr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Show</source>
        <translation>An&amp;zeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;harts</source>
        <translation>&amp;Diagramme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Calendar</source>
        <translation>&amp;Kalender</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+1"/>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Expor&amp;t...</source>
        <translation>Expor&amp;tieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>E&amp;xit</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Background</source>
        <translation>&amp;Hintergrund</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
</context>
</TS>
