# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Cyclarium developers
# The German texts, by context and English source, as fill_ts.py writes them into
# translations/cyclarium_de.ts. The words follow translations/glossary_de.md.
MENU_BAR = "menu bar"

TEXTS = {
    "BookButton": {
        "OK": "OK", "Cancel": "Abbrechen", "Close": "Schließen", "Add OK": "Hinzufügen",
        "Delete OK": "Löschen", "Save": "Speichern",
    },
    "Chart": {
        "Sun": "So", "Mon": "Mo", "Tue": "Di", "Wed": "Mi", "Thu": "Do", "Fri": "Fr",
        "Sat": "Sa",
        "Month": "Monat", "Year": "Jahr",
        "Born on: ": "Geboren am: ",
        " Born on: ": " Geboren am: ",
        "Cycles:": "Zyklen:",
        "Risky Days:": "Kritische Tage:",
        "Compatibility:": "Kompatibilität:",
        "Date:": "Datum:",
        "Year %1": "Jahr %1",
        "P - Physical,  E - Emotional,  In - Intellectual,  Iu - Intuitional Cycle":
            "K - körperlicher,  S - seelischer,  G - geistiger,  I - intuitiver Zyklus",
        "P - Physical,  E - Emotional,  In - Intellectual, Iu - Intuitional Cycle":
            "K - körperlicher,  S - seelischer,  G - geistiger, I - intuitiver Zyklus",
        "A - Aesthetic,  S - Self-Awareness,  Sp - Spiritual Cycle":
            "Ä - ästhetischer Zyklus,  S - Selbstwahrnehmung,  Sp - spiritueller Zyklus",
        "+:  Cycle enters Positive Phase;  -:  Cycle enters Negative Phase":
            "+:  Zyklus tritt in die positive Phase;  -:  Zyklus tritt in die negative Phase",
        "I-Ching Biorhythms - Year %1": "I-Ching-Biorhythmen - Jahr %1",
        "Biorhythms - Year %1": "Biorhythmen - Jahr %1",
        "Secondary Biorhythms - Year %1": "Sekundäre Biorhythmen - Jahr %1",
        "Dates \u2192 Dates to enter a birth date":
            "Daten \u2192 Daten eingeben, um ein Geburtsdatum einzugeben",
        "Biorhythms for:": "Biorhythmen für:",
        "Printed by %1 on %2": "Gedruckt von %1 am %2",
        "Start on: ": "Beginn am: ",
        "Cyclarium calendar": "Cyclarium-Kalender",
        "About Biorhythms": "Über Biorhythmen",
    },
    "Cycle": {
        "Physical": "Körperlich", "Emotional": "Seelisch", "Intellectual": "Geistig",
        "Intuitional": "Intuitiv", "Aesthetic": "Ästhetisch", "S-Awareness": "S-Wahrnehmung",
        "Spiritual": "Spirituell", "Passion": "Leidenschaft", "Wisdom": "Weisheit",
        "Mastery": "Meisterschaft",
    },
    "CycleLetter": {
        "P": "K", "E": "S", "In": "G", "Iu": "I", "A": "Ä", "S": "S", "Sp": "Sp",
    },
    "SecondaryLetter": {"P": "L", "W": "W", "M": "M"},
    "Interpretation": {
        "Day: ": "Tag: ",
        "     Days passed since Birthday: ": "     Seit der Geburt vergangene Tage: ",
        "     Physical: + , Emotional: +, Intellectual: +":
            "     Körperlich: + , Seelisch: +, Geistig: +",
        "     Physical: + , Emotional: +, Intellectual: -":
            "     Körperlich: + , Seelisch: +, Geistig: -",
        "     Physical: + , Emotional: -, Intellectual: +":
            "     Körperlich: + , Seelisch: -, Geistig: +",
        "     Physical: + , Emotional: -, Intellectual: -":
            "     Körperlich: + , Seelisch: -, Geistig: -",
        "     Physical: - , Emotional: +, Intellectual: +":
            "     Körperlich: - , Seelisch: +, Geistig: +",
        "     Physical: - , Emotional: +, Intellectual: -":
            "     Körperlich: - , Seelisch: +, Geistig: -",
        "     Physical: - , Emotional: -, Intellectual: +":
            "     Körperlich: - , Seelisch: -, Geistig: +",
        "     Physical: - , Emotional: -, Intellectual: -":
            "     Körperlich: - , Seelisch: -, Geistig: -",
        "You can undertake complex tasks and work that requires a lot of efforts and patience. "
        "Sports and exercise will be easy and pleasant. Good time to pass exams.":
            "Sie können schwierige Aufgaben und Arbeiten angehen, die viel Mühe und Geduld "
            "erfordern. Sport und Bewegung fallen leicht und machen Freude. Eine gute Zeit für "
            "Prüfungen.",
        "Good physical and mental mood. Good time to start diet treatment or procedures at a "
        "health center or spa. Body will be more resistant to pain and fatigue. Good time to "
        "do long-delayed tasks that require handwork or physical efforts.":
            "Gute körperliche und seelische Verfassung. Eine gute Zeit, eine Diät oder eine Kur "
            "zu beginnen. Der Körper ist widerstandsfähiger gegen Schmerz und Müdigkeit. Eine "
            "gute Zeit für lange aufgeschobene Arbeiten, die Handarbeit oder körperliche "
            "Anstrengung erfordern.",
        "Most likely mood will be bad. You may be more impatient with your friends and "
        "colleagues. However, you will feel efficient and smart both at work and at home.":
            "Die Stimmung ist wahrscheinlich schlecht. Sie sind vielleicht ungeduldiger mit "
            "Freunden und Kollegen. Dennoch fühlen Sie sich bei der Arbeit und zu Hause "
            "leistungsfähig und klug.",
        "During this time people can be irritated faster or become nervous because of trifles. "
        "It is more difficult to control anger. Do not try to solve difficult problems during "
        "this period. It is better to use energy for physical exercises.":
            "In dieser Zeit ist man schneller gereizt oder wird wegen Kleinigkeiten nervös. Ärger "
            "lässt sich schwerer beherrschen. Versuchen Sie in dieser Zeit nicht, schwierige "
            "Probleme zu lösen. Nutzen Sie Ihre Energie besser für körperliche Übungen.",
        "Brain works at full capacity, people are open-minded and in a good mood. Friendships "
        "established during this time should be long lasting. While studying such topics as "
        "foreign language, good results will be reached.":
            "Der Kopf arbeitet mit voller Kraft, man ist aufgeschlossen und gut gelaunt. In "
            "dieser Zeit geschlossene Freundschaften dürften lange halten. Beim Lernen, etwa "
            "einer Fremdsprache, werden gute Ergebnisse erzielt.",
        "Try not to overtire. It will be difficult to concentrate, thus you will spend much "
        "more time than usual for tasks that require thoroughness and accurateness. If "
        "possible, plan such tasks for another other period of time. Better spend the good "
        "mood of this day for meeting with friends, a trip, shopping, etc.":
            "Versuchen Sie, sich nicht zu übermüden. Das Konzentrieren fällt schwer, daher "
            "brauchen Sie für gründliche und genaue Arbeiten viel mehr Zeit als sonst. Planen "
            "Sie solche Arbeiten nach Möglichkeit für eine andere Zeit. Nutzen Sie die gute "
            "Stimmung dieses Tages lieber für Treffen mit Freunden, einen Ausflug, einen "
            "Einkaufsbummel usw.",
        "Not bad day for persons that perform headwork. However, you will lack energy. Try to "
        "avoid work that requires more considerable physical efforts.":
            "Kein schlechter Tag für Kopfarbeiter. Allerdings fehlt Ihnen Energie. Meiden Sie "
            "Arbeiten, die größere körperliche Anstrengung erfordern.",
        "If possible, try to spend more time for rest. However, lying in bed is not a good "
        "solution, better to take a walk or read a book. Symptoms of an illness, if there is "
        "one, may grow stronger. On such days, when all cycles are negative, vitamins and "
        "minerals are assimilated better than usual. This holds for those from food as well "
        "as for those taken as supplements. Medicine taken during such a period works better, "
        "too.":
            "Gönnen Sie sich nach Möglichkeit mehr Ruhe. Im Bett zu liegen ist allerdings keine "
            "gute Lösung; gehen Sie lieber spazieren oder lesen Sie ein Buch. Anzeichen einer "
            "Krankheit, falls eine besteht, können sich verstärken. An solchen Tagen, an denen "
            "alle Zyklen negativ sind, werden Vitamine und Mineralstoffe besser als sonst "
            "aufgenommen. Das gilt für die aus der Nahrung ebenso wie für Nahrungsergänzungen. "
            "Auch in dieser Zeit eingenommene Arzneimittel wirken besser.",
    },
    "Reader": {
        "&What are Biorhythms          ": "&Was sind Biorhythmen",
        "&Reading a Biorhythms Study": "Ein Biorhythmus-Diagramm &lesen",
        "&Consistency of two persons": "&Kompatibilität zweier Personen",
        "&For more thorough interpretation": "&Für eine gründlichere Deutung",
        "&Secondary Biorhythms": "&Sekundäre Biorhythmen",
        'What are Biorhythms':
            'Was sind Biorhythmen',
        'Everybody has days of good form and days of poor form, often for no':
            'Jeder kennt Tage guter und Tage schlechter Form, oft ohne einen Grund,',
        'reason that anyone can see. One day everything goes well; on another':
            'den irgendwer sehen könnte. An einem Tag gelingt alles; an einem anderen',
        'the same work is tiring, moods change quickly and ideas come slowly.':
            'ermüdet dieselbe Arbeit, die Stimmung schwankt und Ideen kommen langsam.',
        'The theory of biorhythms offers an explanation for these ups and':
            'Die Lehre von den Biorhythmen bietet eine Erklärung für dieses Auf und',
        'downs. It dates from the beginning of the twentieth century and has':
            'Ab. Sie stammt aus dem Anfang des zwanzigsten Jahrhunderts, wird seither',
        'been researched ever since, and it is applied mainly in the U.S.A.':
            'erforscht und vor allem in den USA angewandt.',
        'According to the theory, our activity goes through regular periods':
            'Nach dieser Lehre durchläuft unsere Aktivität regelmäßige Zeiten hoher',
        'of high and of low levels. They start on the day we are born and':
            'und niedriger Leistung. Sie beginnen am Tag unserer Geburt und kehren',
        'repeat with a fixed length all through life. There are three cycles:':
            'das ganze Leben lang in fester Länge wieder. Es gibt drei Zyklen:',
        '        - 23-Day Cycle For Physical Strength And Endurance':
            '        - 23-Tage-Zyklus für körperliche Kraft und Ausdauer',
        '        - 28-Day Cycle For Emotional Activity':
            '        - 28-Tage-Zyklus für die seelische Aktivität',
        '        - 33-Day Cycle For Intellectual Activity':
            '        - 33-Tage-Zyklus für die geistige Aktivität',
        'Each cycle rises from its starting point to a high, falls back':
            'Jeder Zyklus steigt von seinem Ausgangspunkt zu einem Hoch, fällt durch',
        'through the starting point to a low and returns, like a wave. As the':
            'den Ausgangspunkt zurück zu einem Tief und kehrt wieder, wie eine Welle.',
        'three lengths differ, the cycles meet in ever new combinations, and':
            'Da die drei Längen verschieden sind, treffen die Zyklen in immer neuen',
        'that is what makes one day so different from the next.':
            'Verbindungen zusammen; das macht einen Tag so anders als den nächsten.',
        'Reading a Biorhythms Study':
            'Ein Biorhythmus-Diagramm lesen',
        'A biorhythm chart shows one month. Each cycle is drawn as a curve,':
            'Ein Biorhythmus-Diagramm zeigt einen Monat. Jeder Zyklus ist als Kurve',
        'marked P for Physical, E for Emotional and I for Intellectual. The':
            'gezeichnet, mit K für körperlich, S für seelisch und G für geistig. Die',
        'horizontal line across the middle of the chart is the axis.':
            'waagerechte Linie durch die Mitte des Diagramms ist die Achse.',
        'While a curve is above the axis, its cycle is in the positive phase:':
            'Solange eine Kurve über der Achse liegt, ist ihr Zyklus in der positiven',
        'strength, mood or mental sharpness are high. Below the axis the cycle':
            'Phase: Kraft, Stimmung oder geistige Schärfe sind hoch. Unter der Achse',
        'is in its recovery phase, when body and mind gather new energy.':
            'ist er in der Erholungsphase, in der Körper und Geist neue Kraft sammeln.',
        'Reading the curves on a date, you can forecast good or mediocre form':
            'Liest man die Kurven an einem Datum ab, kann man gute oder mäßige Form',
        'for that day and plan the important things in your life accordingly.':
            'für diesen Tag vorhersehen und das Wichtige im Leben danach planen.',
        'Consistency of two persons':
            'Kompatibilität zweier Personen',
        'Biorhythms can also compare two persons. When the curves of the two':
            'Biorhythmen können auch zwei Personen vergleichen. Laufen die Kurven der',
        'run in the same phase, rising and falling together, they are likely':
            'beiden in derselben Phase, steigen und fallen sie gemeinsam, verstehen',
        'to understand each other well in that part of life. When the curves':
            'sie sich in diesem Lebensbereich wahrscheinlich gut. Laufen die Kurven',
        'run in opposite phases, one high while the other is low, disharmony':
            'gegenläufig, die eine hoch und die andere tief, werden Unstimmigkeiten',
        'and misunderstanding become more likely.':
            'und Missverständnisse wahrscheinlicher.',
        'The program computes this compatibility for you. Choose Two Persons,':
            'Das Programm berechnet diese Kompatibilität für Sie. Wählen Sie Zwei',
        'enter both birth dates and check Compatibility under Show: the value':
            'Personen, geben Sie beide Geburtsdaten ein und aktivieren Sie unter',
        'of each cycle is written at the bottom of the chart, from 100% (the':
            'Anzeigen Kompatibilität: Der Wert jedes Zyklus steht unten im Diagramm,',
        'curves run together, high compatibility) down to 0% (the curves are':
            'von 100 % (gleichlaufende Kurven, hohe Kompatibilität) bis 0 % (genau',
        'exact opposites, low compatibility). The values depend only on the':
            'entgegengesetzte Kurven, geringe Kompatibilität). Die Werte hängen nur',
        'two birth moments, so they are the same in every month you look at.':
            'von den beiden Geburtszeitpunkten ab und sind in jedem Monat gleich.',
        'For more thorough interpretation...':
            'Für eine gründlichere Deutung...',
        'The days to watch in a chart are not the lowest points of the curves,':
            'Beachtenswert sind nicht die tiefsten Punkte der Kurven, wie viele',
        'as many people think, but the critical days: the days on which a':
            'meinen, sondern die kritischen Tage: die Tage, an denen eine Kurve die',
        'curve crosses the axis, passing from the positive phase into the':
            'Achse kreuzt und von der positiven Phase in die Erholungsphase wechselt',
        'recovery phase or back. On such a day the cycle is unstable, and':
            'oder zurück. An einem solchen Tag ist der Zyklus unbeständig, und die',
        'reactions in its field may be less reliable than usual.':
            'Reaktionen in seinem Bereich sind womöglich weniger verlässlich.',
        'A day with one crossing is common, and the risk it brings is small.':
            'Ein Tag mit einem Achsenwechsel ist häufig, und sein Risiko ist gering.',
        'When two curves cross the axis on the same day, take more care: avoid':
            'Kreuzen zwei Kurven die Achse am selben Tag, seien Sie vorsichtiger:',
        'needless risks, drive carefully and put off hard decisions if you can.':
            'Meiden Sie unnötige Risiken, fahren Sie umsichtig und vertagen Sie',
        'A day on which all three curves cross is rare and calls for the most':
            'schwere Entscheidungen. Ein Tag, an dem alle drei Kurven kreuzen, ist',
        'caution. The theory is backed up by statistics of accidents and of':
            'selten und verlangt die größte Vorsicht. Statistiken über Unfälle und',
        'mistakes made on critical days. The program lists the critical days':
            'Fehler an kritischen Tagen stützen die Lehre. Das Programm nennt die',
        'of the month under the chart as Risky Days, and the calendar marks':
            'kritischen Tage des Monats unter dem Diagramm, und der Kalender markiert',
        'them with + or -, as the cycle enters its positive or negative phase.':
            'sie mit + oder -, je nachdem, ob der Zyklus positiv oder negativ wird.',
        'Secondary Biorhythms':
            'Sekundäre Biorhythmen',
        'Besides the three primary cycles there are secondary biorhythms. Each':
            'Neben den drei Hauptzyklen gibt es sekundäre Biorhythmen. Jeder von',
        'of them is derived from two primary cycles: its curve is the average':
            'ihnen leitet sich aus zwei Hauptzyklen ab: Seine Kurve ist der',
        'of their curves, so it is high only when both of them are high.':
            'Mittelwert ihrer Kurven, also nur hoch, wenn beide hoch sind.',
        'Passion comes from the Physical and the Emotional cycles. It affects':
            'Leidenschaft entsteht aus dem körperlichen und dem seelischen Zyklus.',
        'drive and enthusiasm, desire and the warmth you show to others, and':
            'Sie wirkt auf Antrieb und Begeisterung, Verlangen und die Wärme, die',
        'also the risk of acting on impulse while it is at its peak.':
            'Sie anderen zeigen, und auf die Gefahr, im Hoch unbedacht zu handeln.',
        'Wisdom comes from the Emotional and the Intellectual cycles. It':
            'Weisheit entsteht aus dem seelischen und dem geistigen Zyklus. Sie',
        'affects judgement, the feeling for people and the ability to see a':
            'wirkt auf das Urteil, das Gespür für Menschen und die Fähigkeit, eine',
        'situation as a whole: a high Wisdom is a good time to give advice.':
            'Lage als Ganzes zu sehen: Hohe Weisheit ist gut, um Rat zu geben.',
        'Mastery comes from the Physical and the Intellectual cycles. It':
            'Meisterschaft entsteht aus dem körperlichen und dem geistigen Zyklus.',
        'affects skill and the coordination of body and mind, as in sports,':
            'Sie wirkt auf Geschick und das Zusammenspiel von Körper und Geist, wie',
        'crafts, driving or music, where a thought must turn into action.':
            'bei Sport, Handwerk, Autofahren oder Musik, wo Denken zu Tun wird.',
        'The secondary cycles add detail to the primary ones but do not':
            'Die sekundären Zyklen ergänzen die Hauptzyklen, ersetzen sie aber',
        'replace them. To see them, choose Secondary Biorhythms in the Options':
            'nicht. Wählen Sie dazu Sekundäre Biorhythmen im Menü Optionen; im Menü',
        'menu; the Show menu then lets you pick Passion, Wisdom and Mastery.':
            'Anzeigen können Sie dann Leidenschaft, Weisheit und Meisterschaft wählen.',
        'While the secondary cycles are shown, the chart gives no risky days':
            'Solange die sekundären Zyklen gezeigt werden, nennt das Diagramm keine',
        'and no compatibility; choose Secondary Biorhythms again to go back':
            'kritischen Tage und keine Kompatibilität; wählen Sie erneut Sekundäre',
        'to the primary cycles.':
            'Biorhythmen, um zu den Hauptzyklen zurückzukehren.',
    },
    "DaysAhead": {
        " rising": " steigend", " falling": " fallend", "rising": "steigend",
        "falling": "fallend", ", risky day": ", kritischer Tag",
        "double critical day": "doppelter kritischer Tag",
        "triple critical day": "dreifacher kritischer Tag",
        "quadruple critical day": "vierfacher kritischer Tag",
        "Double critical day": "Doppelter kritischer Tag",
        "Triple critical day": "Dreifacher kritischer Tag",
        "Quadruple critical day": "Vierfacher kritischer Tag",
        "born %1": "geboren %1",
    },
    "cyc::SplashWindow": {"Biorhythm charts": "Biorhythmus-Diagramme", "Version %1": "Version %1"},
    "StyleDialog": {
        "&Classic": "&Klassisch", "Color-&blind Safe": "Für &Farbenblinde", "&Dark": "&Dunkel",
        "Solid": "Durchgezogen", "Dash": "Gestrichelt", "Dot": "Gepunktet",
        "Dash - Dot": "Strich - Punkt", "Dash - Dot - Dot": "Strich - Punkt - Punkt",
        "Bold Solid": "Durchgezogen fett",
    },
    "DateDialog": {
        "When Start Showing Biorhythms?": "Ab wann Biorhythmen anzeigen?",
        "Birth Date": "Geburtsdatum",
        "Birth Date - First Person": "Geburtsdatum - erste Person",
        "Birth Date - Second Person": "Geburtsdatum - zweite Person",
    },
    "Menu": {
        "Main 3 &cycles only": "Nur die 3 &Hauptzyklen",
        "All 3 I-Ching &cycles": "Alle 3 I-Ching-Z&yklen",
        "  &Physical": "  Körpe&rlich",
        "  &Aesthetic": "  Ästhetis&ch",
        "  &Emotional": "  &Seelisch",
        "  Sel&f-Awareness": "  Selbstwahrnehm&ung",
        "  &Intellectual": "  &Geistig",
        "  &Spiritual": "  S&pirituell",
        ("&File", MENU_BAR): "&Datei",
        "&New": "&Neu",
        "&Print": "&Drucken",
        "Printer &Setup": "Drucker&einrichtung",
        "P&rint HQ": "&Qualitätsdruck",
        "&Copy": "&Kopieren",
        "&Entire Year": "Ganzes &Jahr",
        "Pre&view": "&Vorschau",
        "&Export...": "E&xportieren...",
        "&Save Settings": "Einstellungen &speichern",
        "S&ave Settings on Exit": "&Einstellungen beim Beenden speichern",
        "E&xit": "&Beenden",
        ("&Dates", MENU_BAR): "Da&ten",
        "&Dates": "&Daten eingeben",
        "Data&Base": "Daten&bank",
        "&Take": "Über&nehmen",
        "&View": "&Ansehen",
        "&Add": "&Hinzufügen",
        "&Edit": "&Bearbeiten",
        "&Delete": "&Löschen",
        ("&View", MENU_BAR): "&Ansicht",
        "&Background": "&Hintergrund",
        "&Colors of Curves": "&Farben der Kurven",
        "&Physical": "&Körperlich",
        "&Emotional": "&Seelisch",
        "&Intellectual": "&Geistig",
        "Int&uitional": "&Intuitiv",
        "&All": "&Alle",
        "&Style": "&Linienart",
        "&Grid": "&Raster",
        "&Narrow": "&Eng",
        "&Medium": "&Mittel",
        "&Wide": "&Weit",
        "&NoGrid": "&Kein Raster",
        "C&olor": "F&arbe",
        "S&tyle": "L&inienart",
        "Days &Ahead": "K&ommende Tage",
        ("&Show", MENU_BAR): "An&zeigen",
        "&Next Month": "&Nächster Monat",
        "Pre&vious Month": "&Vorheriger Monat",
        "&Calendar": "&Kalender",
        "Entire &Year": "Ganzes &Jahr",
        "&Risky Days": "Kritische &Tage",
        "A&mplitudes": "A&mplituden",
        "C&ompatibility": "Kompati&bilität",
        "&All Curves": "&Alle Kurven",
        "  Int&uitional": "  &Intuitiv",
        "&Secondary Biorhythms:": "Sekundär&e Biorhythmen:",
        "  &Passion": "  &Leidenschaft",
        "  &Wisdom": "  &Weisheit",
        "  M&astery": "  Meisterscha&ft",
        "&Zodiac Sign": "Stern&zeichen",
        ("&Options", MENU_BAR): "&Optionen",
        "&One Person": "&Eine Person",
        "&Two Persons": "&Zwei Personen",
        "&Find Closest": "Nächste &finden",
        "&Good Days": "&Gute Tage",
        "&Bad Days": "&Schlechte Tage",
        "Find &Similar Days": "Ä&hnliche Tage finden",
        "I&nterpretations": "&Deutungen",
        "&Adjust Cycles": "Zyklen &anpassen",
        "S&how Tool Tips": "&Tooltips anzeigen",
        "&Reminders": "E&rinnerungen",
        "Se&condary Biorhythms": "Se&kundäre Biorhythmen",
        "&I-Ching Biorhythms": "&I-Ching-Biorhythmen",
        ("&Help", MENU_BAR): "&Hilfe",
        "&About This Program": "Über dieses &Programm",
        "A&bout Biorhythms": "Über &Biorhythmen",
        "&Help Index": "&Hilfeindex",
        "Needs Show \u2192 Main 3 cycles only": "Erfordert Anzeigen \u2192 Nur die 3 Hauptzyklen",
    },
    "Message": {
        "Risky day today": "Heute kritischer Tag",
        "Risky day tomorrow": "Morgen kritischer Tag",
        "No birth date entered yet (Dates > Dates)":
            "Noch kein Geburtsdatum eingegeben (Daten > Daten eingeben)",
        "File %1 does not exist. Select menu item Dates, DataBase, Add and add a new entry, and "
        "program will create Birth Date Database for you.":
            "Die Datei %1 existiert nicht. Wählen Sie den Menüpunkt Daten, Datenbank, Hinzufügen "
            "und fügen Sie einen neuen Eintrag hinzu; das Programm legt das Geburtsdatenbuch dann "
            "für Sie an.",
        "File %1 cannot be read: %2. Its entries cannot be shown, and the program does not "
        "write over it.":
            "Die Datei %1 kann nicht gelesen werden: %2. Ihre Einträge können nicht angezeigt "
            "werden, und das Programm überschreibt sie nicht.",
        "The birth date book was read only up to %1. The entries after that are not listed; "
        "they stay in the file as they are.":
            "Das Geburtsdatenbuch wurde nur bis %1 gelesen. Die Einträge danach werden nicht "
            "aufgeführt; sie bleiben unverändert in der Datei.",
        "You can not store more than 998 dates! Delete some entries and try again.":
            "Sie können nicht mehr als 998 Daten speichern! Löschen Sie einige Einträge und "
            "versuchen Sie es erneut.",
        "The name cannot be stored as typed: the birth date book holds only Western European "
        "letters and signs (Windows-1252), and these characters are not among them: %1\n"
        "Please change the name.":
            "Der Name kann so nicht gespeichert werden: Das Geburtsdatenbuch fasst nur "
            "westeuropäische Buchstaben und Zeichen (Windows-1252), und diese Zeichen gehören "
            "nicht dazu: %1\nBitte ändern Sie den Namen.",
        "The birth date book could not be saved to\n%1\n%2\nThe file that was there is "
        "unchanged.":
            "Das Geburtsdatenbuch konnte nicht gespeichert werden in\n%1\n%2\nDie bisherige "
            "Datei ist unverändert.",
        "Birth Dates": "Geburtsdaten",
        "No more room...": "Kein Platz mehr...",
        "Save Settings": "Einstellungen speichern",
        "The settings could not be saved to\n%1\n%2\nThe file that was there is unchanged.":
            "Die Einstellungen konnten nicht gespeichert werden in\n%1\n%2\nDie bisherige Datei "
            "ist unverändert.",
        "Exit Biorhythms?": "Biorhythmen beenden?",
        "        Are you sure?": "        Sind Sie sicher?",
        "Warning": "Warnung",
        "Please Re-Enter Dates. \n\rStart Date is Earlier Than Birth Date!":
            "Bitte geben Sie die Daten erneut ein. \n\rDas Startdatum liegt vor dem "
            "Geburtsdatum!",
        "Please Re-Enter Dates. \n\r Start Date is Earlier Than Birth Date!":
            "Bitte geben Sie die Daten erneut ein. \n\r Das Startdatum liegt vor dem "
            "Geburtsdatum!",
        "Similar Days": "Ähnliche Tage",
        "Program finds Similar Days and Good/Bad Days based on 3 main cycles: Physical, "
        "Emotional and Intellectual. \rPlease uncheck Intuitional cycle in order to use this "
        "function (Select 'Main 3 cycles only' under menu item Show).":
            "Das Programm sucht ähnliche Tage und gute/schlechte Tage anhand der 3 Hauptzyklen: "
            "körperlich, seelisch und geistig. \rBitte schalten Sie den intuitiven Zyklus aus, "
            "um diese Funktion zu nutzen (wählen Sie „Nur die 3 Hauptzyklen“ im Menü Anzeigen).",
        "Biorhythms interpretations": "Biorhythmus-Deutungen",
        "Program shows interpretations of Biorhythms based on 3 main cycles: Physical, "
        "Emotional and Intellectual. \rPlease uncheck Intuitional cycle in order to use this "
        "function (Select 'Main 3 cycles only' under menu item Show).":
            "Das Programm zeigt Deutungen der Biorhythmen anhand der 3 Hauptzyklen: körperlich, "
            "seelisch und geistig. \rBitte schalten Sie den intuitiven Zyklus aus, um diese "
            "Funktion zu nutzen (wählen Sie „Nur die 3 Hauptzyklen“ im Menü Anzeigen).",
        "December 3001 is the last month the program can show.":
            "Dezember 3001 ist der letzte Monat, den das Programm anzeigen kann.",
        "Good Days": "Gute Tage",
        "Bad Days": "Schlechte Tage",
        "Days Similar to %1": "Tage ähnlich wie %1",
        "Calculating...": "Berechnung läuft...",
        "Select a day in the list first, then click Show to see its month.":
            "Wählen Sie zuerst einen Tag in der Liste aus und klicken Sie dann auf Anzeigen, "
            "um seinen Monat zu sehen.",
        "No such day was found in the twenty years ahead.":
            "In den nächsten zwanzig Jahren wurde kein solcher Tag gefunden.",
        "Export": "Exportieren",
        "The file that is there could not be read, so it is not replaced.":
            "Die vorhandene Datei konnte nicht gelesen werden und wird daher nicht ersetzt.",
        "The file could not be written": "Die Datei konnte nicht geschrieben werden",
    },
    "QAbstractSpinBox": {
        "&Select All": "&Alles auswählen", "&Step up": "&Erhöhen", "Step &down": "&Verringern",
    },
    "QLineEdit": {
        "&Undo": "&Rückgängig", "&Redo": "&Wiederherstellen", "Cu&t": "&Ausschneiden",
        "&Copy": "&Kopieren", "&Paste": "Einf&ügen", "Delete": "Löschen",
        "Select All": "Alles auswählen",
    },
    "QPlatformTheme": {
        "OK": "OK", "Cancel": "Abbrechen", "Close": "Schließen", "&Yes": "&Ja", "&No": "&Nein",
        "Save": "Speichern", "Open": "Öffnen", "Apply": "Anwenden", "Reset": "Zurücksetzen",
        "Help": "Hilfe",
    },
    "QWidgetTextControl": {
        "&Copy": "&Kopieren", "Copy &Link Location": "&Linkadresse kopieren",
        "Select All": "Alles auswählen",
    },
    "Toolbar": {
        " Exit ": " Beenden ",
        " New ": " Neu ",
        " Print ": " Drucken ",
        " Previous Month ": " Vorheriger Monat ",
        " Next Month ": " Nächster Monat ",
        " Calendar ": " Kalender ",
        " One Person Mode ": " Modus Eine Person ",
        " Two Persons Mode ": " Modus Zwei Personen ",
        " Enter Dates ": " Daten eingeben ",
        " About this Program ": " Über dieses Programm ",
        " Find Similar Days ": " Ähnliche Tage finden ",
        " DataBase ": " Datenbank ",
        " Enter Date ": " Daten eingeben ",
        "  Two Persons Mode ": "  Modus Zwei Personen ",
        "  Find Similar Days ": "  Ähnliche Tage finden ",
        "  Biorhythms Interpretations ": "  Biorhythmus-Deutungen ",
    },
    "cyc::AboutDialog": {
        "About Cyclarium": "Über Cyclarium",
        "Version ": "Version ",
        "Draws biorhythm charts for one or two persons: the physical, emotional, intellectual "
        "and intuitional cycles of any month, with a calendar, a whole-year view and searches "
        "for good and bad days.":
            "Zeichnet Biorhythmus-Diagramme für eine oder zwei Personen: den körperlichen, "
            "seelischen, geistigen und intuitiven Zyklus eines beliebigen Monats, mit Kalender, "
            "Jahresansicht und der Suche nach guten und schlechten Tagen.",
        "Biorhythms are offered for reflection and entertainment, not as medical advice.":
            "Biorhythmen dienen der Besinnung und Unterhaltung, nicht als medizinischer Rat.",
        "Settings (wavedays.ini) and birth date book (birthdat.lst) are kept in:\n":
            "Einstellungen (wavedays.ini) und Geburtsdatenbuch (birthdat.lst) liegen in:\n",
    },
    "cyc::AdjustCyclesDialog": {
        "Physical": "Körperlich", "Emotional": "Seelisch", "Intellectual": "Geistig",
        "Intuitional": "Intuitiv", "Show more": "Mehr anzeigen", "Show less": "Weniger anzeigen",
        "Adjust Cycles": "Zyklen anpassen",
        "Days     Hours     Minutes": "Tage     Stunden     Minuten",
        "OK": "OK", "Cancel": "Abbrechen", "Reset": "Zurücksetzen",
    },
    "cyc::BirthBookWindow": {
        "Name": "Name", "Year": "Jahr", "Month": "Monat", "Day": "Tag", "Hour": "Stunde",
        "OK": "OK", "Cancel": "Abbrechen",
    },
    "cyc::CalendarWindow": {
        "&Calendar": "&Kalender", "&Entire year": "Ganzes &Jahr", "&Print": "&Drucken",
        "P&rint HQ": "&Qualitätsdruck", "&Copy": "&Kopieren", "Expor&t...": "Expor&tieren...",
        "E&xit": "&Schließen", "&View": "&Ansicht", "&Background": "&Hintergrund",
        "&Show": "An&zeigen", "&Show Lunar Phase": "&Mondphase anzeigen",
        "Cyclarium calendar": "Cyclarium-Kalender", "calendar": "Kalender",
        "First Day of &Week": "Erster &Wochentag", "&Sunday": "&Sonntag", "&Monday": "&Montag",
        "&Locale Default (%1)": "&Wie im System (%1)",
    },
    "cyc::ChartWindow": {
        "Print": "Drucken",
        "&Language": "&Sprache",
        "Language": "Sprache",
        "Cyclarium will speak the chosen language when it starts again.":
            "Cyclarium verwendet die gewählte Sprache beim nächsten Start.",
        "&System Language": "&Systemsprache",
        "Cyclarium chart": "Cyclarium-Diagramm",
        "chart": "Diagramm",
        "Enter a birth date first.": "Geben Sie zuerst ein Geburtsdatum ein.",
        "Risky days are listed for one person and the primary or I-Ching cycles.":
            "Kritische Tage werden für eine Person und die Haupt- oder I-Ching-Zyklen aufgeführt.",
    },
    "cyc::DateDialog": {
        "Year": "Jahr", "Month": "Monat", "Day": "Tag", "Hour": "Stunde", "OK": "OK",
        "Cancel": "Abbrechen",
    },
    "cyc::DayListWindow": {"&Show": "&Anzeigen", "&Close": "&Schließen"},
    "cyc::DaysAheadWindow": {
        "Days Ahead": "Kommende Tage",
        "&Risky days of the next": "&Kritische Tage der nächsten",
        "%1 days": "%1 Tage",
        "Date": "Datum", "Weekday": "Wochentag", "Person": "Person",
        "Cycles crossing": "Kreuzende Zyklen", "Several": "Mehrere",
        "Double-click a day to show its month in the chart":
            "Doppelklicken Sie auf einen Tag, um seinen Monat im Diagramm zu zeigen",
        "Enter a birth date first: Dates > Dates.":
            "Geben Sie zuerst ein Geburtsdatum ein: Daten > Daten eingeben.",
        "From %1: 1 risky day of the two persons.": "Ab %1: 1 kritischer Tag der beiden Personen.",
        "From %1: %2 risky days of the two persons.":
            "Ab %1: %2 kritische Tage der beiden Personen.",
        "From %1: 1 risky day.": "Ab %1: 1 kritischer Tag.",
        "From %1: %2 risky days.": "Ab %1: %2 kritische Tage.",
        "That month begins before a birth date.": "Dieser Monat beginnt vor einem Geburtsdatum.",
    },
    "cyc::ExportDialog": {
        "Export": "Exportieren",
        "&Picture": "&Bild",
        "PNG image": "PNG-Bild",
        "SVG drawing": "SVG-Zeichnung",
        "PDF page (A4)": "PDF-Seite (A4)",
        "&Format:": "&Format:",
        "&Width:": "&Breite:",
        "&Height:": "&Höhe:",
        "Print &quality (twice the pixels, 192 dpi)": "Druck&qualität (doppelte Pixelzahl, 192 dpi)",
        "A PDF is one landscape A4 page in vectors; the picture fills it.":
            "Ein PDF ist eine A4-Seite im Querformat in Vektoren; das Bild füllt sie aus.",
        "Risky days as an &iCalendar file": "Kritische Tage als &iCalendar-Datei",
        "&Months ahead:": "&Monate voraus:",
        "Day values of the month as C&SV": "Tageswerte des Monats als C&SV",
        "&Export...": "&Exportieren...",
        "Cancel": "Abbrechen",
        "Export the %1": "Exportieren: %1",
        "One all-day event a risky day, from %1 on.":
            "Ein ganztägiger Termin je kritischem Tag, ab %1.",
        "One row a day, one column a cycle and person.":
            "Eine Zeile je Tag, eine Spalte je Zyklus und Person.",
        "iCalendar files (*.ics)": "iCalendar-Dateien (*.ics)",
        "CSV files (*.csv)": "CSV-Dateien (*.csv)",
        "SVG drawings (*.svg)": "SVG-Zeichnungen (*.svg)",
        "PDF files (*.pdf)": "PDF-Dateien (*.pdf)",
        "PNG images (*.png)": "PNG-Bilder (*.png)",
        "A PNG picture of %1 million pixels is too large; choose a smaller size or an SVG "
        "drawing.":
            "Ein PNG-Bild mit %1 Millionen Pixeln ist zu groß; wählen Sie eine kleinere Größe "
            "oder eine SVG-Zeichnung.",
        "The picture could not be made at this size:\n%1":
            "Das Bild konnte in dieser Größe nicht erstellt werden:\n%1",
        "%1\nis a folder.": "%1\nist ein Ordner.",
        "%1\nalready exists. Replace it?": "%1\nexistiert bereits. Möchten Sie die Datei ersetzen?",
        "The file could not be written:\n%1\n": "Die Datei konnte nicht geschrieben werden:\n%1\n",
        "The %1 was exported to\n%2": "Exportiert (%1) nach\n%2",
    },
    "cyc::HelpWindow": {
        "Cyclarium Help": "Cyclarium-Hilfe",
        "Navigation": "Navigation",
        "Back": "Zurück",
        "Back to the previous page (Alt+Left)": "Zurück zur vorigen Seite (Alt+Pfeil links)",
        "Forward": "Vorwärts",
        "Forward again (Alt+Right)": "Wieder vorwärts (Alt+Pfeil rechts)",
        "Home": "Startseite",
        "The start page (Alt+Home)": "Die Startseite (Alt+Pos1)",
        "Contents": "Inhalt",
        "Welcome to Cyclarium": "Willkommen bei Cyclarium",
        "The chart window": "Das Diagrammfenster",
        "Entering dates": "Daten eingeben",
        "Two persons and compatibility": "Zwei Personen und Kompatibilität",
        "Cycles to show": "Anzuzeigende Zyklen",
        "Adjusting the cycles": "Die Zyklen anpassen",
        "Colours, line styles and grid": "Farben, Linienarten und Raster",
        "Month calendar and moon phase": "Monatskalender und Mondphase",
        "The entire year": "Das ganze Jahr",
        "Good, bad and similar days": "Gute, schlechte und ähnliche Tage",
        "Days ahead and reminders": "Kommende Tage und Erinnerungen",
        "Interpretations": "Deutungen",
        "The birth date book": "Das Geburtsdatenbuch",
        "Printing, copying and exporting": "Drucken, Kopieren und Exportieren",
        "The About Biorhythms reader": "Der Lesetext „Über Biorhythmen“",
        "Saving your settings": "Einstellungen speichern",
        "Keyboard": "Tastatur",
    },
    "cyc::InterpretationWindow": {"Close": "Schließen"},
    "cyc::PrintMonthsDialog": {
        "Print Months": "Monate drucken", "Months": "Monate", "Include a note?": "Notiz hinzufügen?",
        "Add Name(s)?": "Name(n) hinzufügen?", "OK": "OK", "Cancel": "Abbrechen",
    },
    "cyc::PrinterSession": {
        "&Print": "&Drucken",
        "Print the pages (Ctrl+P)": "Seiten drucken (Strg+P)",
        "Close": "Schließen",
        "The pages were saved as a PDF file:\n%1": "Die Seiten wurden als PDF-Datei gespeichert:\n%1",
        "Print Preview - %1": "Druckvorschau - %1",
    },
    "cyc::ReaderWindow": {
        "About Biorhythms": "Über Biorhythmen",
        "&About Biorhythms...": "Über &Biorhythmen...",
        "&Print": "&Drucken",
        "&Exit": "&Schließen",
        "Previous page": "Vorige Seite",
        "Next page": "Nächste Seite",
    },
    "cyc::ReminderDialog": {
        "Reminders": "Erinnerungen",
        "Keep Cyclarium in the system &tray": "Cyclarium im &Infobereich behalten",
        "&Remind me of risky days, the day before and on the day, at":
            "An kritische Tage &erinnern, am Vortag und am Tag selbst, um",
        "Hour of the reminders": "Uhrzeit der Erinnerungen",
        "&Start when I log in (in the tray)": "Beim &Anmelden starten (im Infobereich)",
        "No system tray was found on this desktop: closing the chart window ends the program.":
            "Auf dieser Arbeitsfläche wurde kein Infobereich gefunden: Das Schließen des "
            "Diagrammfensters beendet das Programm.",
        "No desktop notification service was found: reminders cannot be shown.":
            "Es wurde kein Benachrichtigungsdienst gefunden: Erinnerungen können nicht angezeigt "
            "werden.",
        "Some settings could not be kept:\n%1":
            "Einige Einstellungen konnten nicht gespeichert werden:\n%1",
    },
    "cyc::StyleDialog": {"Style": "Linienart", "Color set:": "Farbschema:"},
    "cyc::TrayReminders": {
        "&Show Cyclarium": "Cyclarium &anzeigen", "&Days Ahead": "&Kommende Tage",
        "&Quit": "&Beenden",
    },
    "cyc::YearWindow": {
        "&Entire Year": "Ganzes &Jahr", "&Show": "An&zeigen", "C&harts": "&Diagramme",
        "&Calendar": "&Kalender", "&Print": "&Drucken", "&Copy": "&Kopieren",
        "Expor&t...": "Expor&tieren...", "E&xit": "&Schließen", "&View": "&Ansicht",
        "&Background": "&Hintergrund", "year": "Jahr",
    },
}
