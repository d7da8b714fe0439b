<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>Displacement plot, lower limit</source>
        <translation>Diagramm Auslenkung, untere Grenze</translation>
    </message>
    <message>
        <source>Displacement plot, upper limit</source>
        <translation>Diagramm Auslenkung, obere Grenze</translation>
    </message>
    <message>
        <source>Density plot, lower limit</source>
        <translation>Diagramm Dichte, untere Grenze</translation>
    </message>
    <message>
        <source>Density plot, upper limit</source>
        <translation>Diagramm Dichte, obere Grenze</translation>
    </message>
    <message>
        <source>Velocity plot, lower limit</source>
        <translation>Diagramm Geschwindigkeit, untere Grenze</translation>
    </message>
    <message>
        <source>Velocity plot, upper limit</source>
        <translation>Diagramm Geschwindigkeit, obere Grenze</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Selected cell</source>
        <translation>Gewählte Zelle</translation>
    </message>
    <message>
        <source>Displacement of the selected cell</source>
        <translation>Auslenkung der gewählten Zelle</translation>
    </message>
    <message>
        <source>Density of the selected cell</source>
        <translation>Dichte der gewählten Zelle</translation>
    </message>
    <message>
        <source>Velocity of the selected cell</source>
        <translation>Geschwindigkeit der gewählten Zelle</translation>
    </message>
    <message>
        <source>Stored state</source>
        <translation>Gespeicherter Zustand</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Displacement, %1 cells, from %2 to %3; cell %4 selected</source>
        <translation>Auslenkung, %1 Zellen, von %2 bis %3; Zelle %4 gewählt</translation>
    </message>
    <message>
        <source>Density, %1 cells, from %2 to %3; cell %4 selected</source>
        <translation>Dichte, %1 Zellen, von %2 bis %3; Zelle %4 gewählt</translation>
    </message>
    <message>
        <source>Velocity, %1 cells, from %2 to %3; cell %4 selected</source>
        <translation>Geschwindigkeit, %1 Zellen, von %2 bis %3; Zelle %4 gewählt</translation>
    </message>
    <message>
        <source>Displacement in space and time, grayscale, %1 cells, %2 snapshot stored</source>
        <translation>Auslenkung in Raum und Zeit, Graustufen, %1 Zellen, %2 Momentaufnahme gespeichert</translation>
    </message>
    <message>
        <source>Displacement in space and time, grayscale, %1 cells, %2 snapshots stored</source>
        <translation>Auslenkung in Raum und Zeit, Graustufen, %1 Zellen, %2 Momentaufnahmen gespeichert</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Exact solution of the wave equation for this uniform string, from its initial profiles joined by straight lines between the cells.</source>
        <translation>Exakte Lösung der Wellengleichung für diese gleichförmige Saite, aus ihren Anfangsprofilen, zwischen den Zellen durch gerade Linien verbunden.</translation>
    </message>
    <message>
        <source>Reference: no exact solution exists for a string whose density varies. This one solves the same set-up on a much finer grid by a fourth-order method. Like the five schemes it solves velocity change = d/dx (c^2 dY/dx); the physical string obeys Rho Y_tt = d/dx (T dY/dx), which differs where the density varies. The energy shown is the physical one, so its drift shows that difference too.</source>
        <translation>Referenz: Für eine Saite mit veränderlicher Dichte gibt es keine exakte Lösung. Diese hier löst denselben Aufbau auf einem viel feineren Gitter mit einem Verfahren vierter Ordnung. Wie die fünf Schemata löst sie Geschwindigkeitsänderung = d/dx (c^2 dY/dx); die physikalische Saite gehorcht Rho Y_tt = d/dx (T dY/dx), was sich dort unterscheidet, wo die Dichte sich ändert. Die gezeigte Energie ist die physikalische, daher zeigt ihre Drift auch diesen Unterschied.</translation>
    </message>
    <message>
        <source>the grid size is outside 1..5001</source>
        <translation>die Gittergröße liegt außerhalb von 1..5001</translation>
    </message>
    <message>
        <source>the Courant factor is outside 0.05..1.5</source>
        <translation>der Courant-Faktor liegt außerhalb von 0.05..1.5</translation>
    </message>
    <message>
        <source>the end time is not a positive number</source>
        <translation>die Endzeit ist keine positive Zahl</translation>
    </message>
    <message>
        <source>the snapshot interval is not positive</source>
        <translation>der Abstand der Momentaufnahmen ist nicht positiv</translation>
    </message>
    <message>
        <source>a cell has no positive density or wave speed</source>
        <translation>eine Zelle hat keine positive Dichte oder Wellengeschwindigkeit</translation>
    </message>
    <message>
        <source>not known</source>
        <extracomment>The error of a run where it stopped, when it could not be measured.</extracomment>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>infinite</source>
        <extracomment>The error of a run whose values became infinite.</extracomment>
        <translation>unendlich</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Between the last two numbers of a list of schemes: &quot;1, 3 and 5&quot;.</extracomment>
        <translation> und </translation>
    </message>
    <message>
        <source>stable</source>
        <extracomment>A scheme&apos;s verdict in the lab&apos;s table.</extracomment>
        <translation>stabil</translation>
    </message>
    <message>
        <source>unstable, x%1 per step</source>
        <translation>instabil, x%1 pro Schritt</translation>
    </message>
    <message>
        <source>, blew up at t = %1</source>
        <translation>, explodiert bei t = %1</translation>
    </message>
    <message>
        <source> (error then %1)</source>
        <translation> (Fehler dabei %1)</translation>
    </message>
    <message>
        <source>Cancelled: no scheme finished, so none is shown.</source>
        <translation>Abgebrochen: Kein Schema wurde fertig, daher wird keines gezeigt.</translation>
    </message>
    <message>
        <source>Cancelled: scheme %1 did not finish and is not shown</source>
        <translation>Abgebrochen: Schema %1 wurde nicht fertig und wird nicht gezeigt</translation>
    </message>
    <message>
        <source>Cancelled: schemes %1 did not finish and are not shown</source>
        <translation>Abgebrochen: Die Schemata %1 wurden nicht fertig und werden nicht gezeigt</translation>
    </message>
    <message>
        <source>Cancelled: every scheme finished</source>
        <translation>Abgebrochen: Jedes Schema wurde fertig</translation>
    </message>
    <message>
        <source>; the exact solution was not worked out, so the errors are not known</source>
        <translation>; die exakte Lösung wurde nicht berechnet, daher sind die Fehler unbekannt</translation>
    </message>
    <message>
        <source>; the reference solution was not worked out, so the errors are not known</source>
        <translation>; die Referenzlösung wurde nicht berechnet, daher sind die Fehler unbekannt</translation>
    </message>
    <message>
        <source>Scheme %1 was cancelled before it finished.</source>
        <translation>Schema %1 wurde abgebrochen, bevor es fertig war.</translation>
    </message>
    <message>
        <source>Scheme %1 was not run.</source>
        <translation>Schema %1 wurde nicht ausgeführt.</translation>
    </message>
    <message>
        <source>Scheme %1 is unstable at Courant number %2</source>
        <translation>Schema %1 ist bei Courant-Zahl %2 instabil</translation>
    </message>
    <message>
        <source>: waves %1 cells long grow x%2 per step</source>
        <translation>: %1 Zellen lange Wellen wachsen pro Schritt um den Faktor %2</translation>
    </message>
    <message>
        <source>; the run blew up at t = %1</source>
        <translation>; der Lauf explodierte bei t = %1</translation>
    </message>
    <message>
        <source>, before its first recorded time, with an error of %1 then</source>
        <translation>, vor seinem ersten aufgezeichneten Zeitpunkt, mit einem Fehler von %1 zu diesem Zeitpunkt</translation>
    </message>
    <message>
        <source>fell %1 %</source>
        <extracomment>How an energy changed, in percent: &quot;fell 1.2 %&quot;.</extracomment>
        <translation>um %1 % gesunken</translation>
    </message>
    <message>
        <source>rose %1 %</source>
        <translation>um %1 % gestiegen</translation>
    </message>
    <message>
        <source>, where the reference&apos;s %1</source>
        <translation>, während die der Referenz %1 ist</translation>
    </message>
    <message>
        <source>Scheme %1 is dissipative: a wave four cells long keeps %2 of its amplitude per step and travels at %3 of the true speed; the energy balance %4 by t = %5%6.</source>
        <translation>Schema %1 ist dissipativ: Eine vier Zellen lange Welle behält pro Schritt %2 ihrer Amplitude und läuft mit %3 der wahren Geschwindigkeit; die Energiebilanz ist bis t = %5 %4%6.</translation>
    </message>
    <message>
        <source>Scheme %1 is dissipative: a wave four cells long keeps %2 of its amplitude per step and travels at %3 of the true speed; the energy %4 by t = %5%6.</source>
        <translation>Schema %1 ist dissipativ: Eine vier Zellen lange Welle behält pro Schritt %2 ihrer Amplitude und läuft mit %3 der wahren Geschwindigkeit; die Energie ist bis t = %5 %4%6.</translation>
    </message>
    <message>
        <source> as the reference does (the energy %1 by t = %2%3)</source>
        <translation> wie die Referenz (die Energie ist bis t = %2 %1%3)</translation>
    </message>
    <message>
        <source> (its balance %1 % by t = %2)</source>
        <translation> (ihre Bilanz bis t = %2: %1 %)</translation>
    </message>
    <message>
        <source> (%1 % by t = %2)</source>
        <translation> (%1 % bis t = %2)</translation>
    </message>
    <message>
        <source>Scheme %1 is dispersive: it keeps the energy%2 but a wave four cells long travels at %3 of the true speed, so a sharp pluck trails ripples.</source>
        <translation>Schema %1 ist dispersiv: Es erhält die Energie%2, aber eine vier Zellen lange Welle läuft mit %3 der wahren Geschwindigkeit, sodass ein scharfes Zupfen kleine Wellen hinter sich herzieht.</translation>
    </message>
    <message>
        <source>Scheme %1 has no Courant limit in theory: some wave grows at every Courant number, however small (it ran at %2).</source>
        <translation>Schema %1 hat theoretisch keine Courant-Grenze: Bei jeder noch so kleinen Courant-Zahl wächst irgendeine Welle (es lief mit %2).</translation>
    </message>
    <message>
        <source>Scheme %1 is stable in theory up to Courant number %2 (it ran at %3).</source>
        <translation>Schema %1 ist theoretisch bis zur Courant-Zahl %2 stabil (es lief mit %3).</translation>
    </message>
    <message>
        <source> The staggered energy it keeps, 1/2 sum Rho h ((Y&apos; - Y) / Dt)^2 + 1/2 sum T h (dY&apos;/h) (dY/h) over a step from Y to Y&apos;, drifts by %1 by t = %2; its physical energy swings between %3 and %4 with the waves: a fluctuation of the measure, not a gain.</source>
        <translation> Die versetzte Energie, die es erhält, 1/2 sum Rho h ((Y&apos; - Y) / Dt)^2 + 1/2 sum T h (dY&apos;/h) (dY/h) über einen Schritt von Y nach Y&apos;, driftet bis t = %2 um %1; seine physikalische Energie schwankt mit den Wellen zwischen %3 und %4: eine Schwankung des Maßes, kein Gewinn.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>The maximum density value for the y-axis is shown here.</source>
        <translation>Hier steht der größte Dichtewert der y-Achse.</translation>
    </message>
    <message>
        <source>The minimum density value for the y-axis is shown here.</source>
        <translation>Hier steht der kleinste Dichtewert der y-Achse.</translation>
    </message>
    <message>
        <source>The maximum velocity value for the y-axis is shown here.</source>
        <translation>Hier steht der größte Geschwindigkeitswert der y-Achse.</translation>
    </message>
    <message>
        <source>The minimum velocity value for the y-axis is shown here.</source>
        <translation>Hier steht der kleinste Geschwindigkeitswert der y-Achse.</translation>
    </message>
    <message>
        <source>The maximum transverse displacement value for the y-axis is shown here.</source>
        <translation>Hier steht der größte Wert der Querauslenkung für die y-Achse.</translation>
    </message>
    <message>
        <source>The minimum transverse displacement value for the y-axis is shown here.</source>
        <translation>Hier steht der kleinste Wert der Querauslenkung für die y-Achse.</translation>
    </message>
    <message>
        <source>The time corresponding to the plots presently displayed appears in this window.</source>
        <translation>In diesem Fenster erscheint die Zeit, die zu den gerade gezeigten Diagrammen gehört.</translation>
    </message>
    <message>
        <source>Enter the displacement of the selected grid cell here.</source>
        <translation>Geben Sie hier die Auslenkung der gewählten Gitterzelle ein.</translation>
    </message>
    <message>
        <source>Enter the density (mass per unit length) of the selected grid cell here.</source>
        <translation>Geben Sie hier die Dichte (Masse pro Längeneinheit) der gewählten Gitterzelle ein.</translation>
    </message>
    <message>
        <source>Enter the velocity of the selected grid cell here.</source>
        <translation>Geben Sie hier die Geschwindigkeit der gewählten Gitterzelle ein.</translation>
    </message>
    <message>
        <source>The displacement distribution in space-time appears in this window.</source>
        <translation>In diesem Fenster erscheint die Verteilung der Auslenkung in Raum und Zeit.</translation>
    </message>
    <message>
        <source>Press to begin the calculation (from the beginning).</source>
        <translation>Drücken Sie hier, um die Rechnung (von Anfang an) zu starten.</translation>
    </message>
    <message>
        <source>Click on this button to print out htis form.</source>
        <translation>Klicken Sie auf diese Schaltfläche, um dieses Formular zu drucken.</translation>
    </message>
    <message>
        <source>Press to stop the calculation and prepare to begin it again.</source>
        <translation>Drücken Sie hier, um die Rechnung anzuhalten und einen neuen Start vorzubereiten.</translation>
    </message>
    <message>
        <source>Press to continue the vibration calculation</source>
        <translation>Drücken Sie hier, um die Schwingungsrechnung fortzusetzen.</translation>
    </message>
    <message>
        <source>Press to pause the vibration calculation</source>
        <translation>Drücken Sie hier, um die Schwingungsrechnung zu pausieren.</translation>
    </message>
    <message>
        <source>Enter the number of milliseconds per time step for this run</source>
        <translation>Geben Sie die Anzahl Millisekunden pro Zeitschritt für diesen Lauf ein.</translation>
    </message>
    <message>
        <source>Enter the number of fundamental periods of vibration for this run</source>
        <translation>Geben Sie die Anzahl der Grundschwingungsperioden für diesen Lauf ein.</translation>
    </message>
    <message>
        <source>Enter the number of snap shots desired per fundamental period of vibration</source>
        <translation>Geben Sie die gewünschte Anzahl Momentaufnahmen pro Grundschwingungsperiode ein.</translation>
    </message>
    <message>
        <source>Click here to write plotting data to a disk file (which you will specify).</source>
        <translation>Klicken Sie hier, um die Plotdaten in eine Datei zu schreiben (die Sie angeben).</translation>
    </message>
    <message>
        <source>Click here to write problem set up to a disk file (which you will specify).</source>
        <translation>Klicken Sie hier, um den Aufbau des Problems in eine Datei zu schreiben (die Sie angeben).</translation>
    </message>
    <message>
        <source>Click here to read problem set up from a disk file (which you will specify).</source>
        <translation>Klicken Sie hier, um den Aufbau des Problems aus einer Datei zu lesen (die Sie angeben).</translation>
    </message>
    <message>
        <source>The plot of the density distribution along the string appears in this window.</source>
        <translation>In diesem Fenster erscheint das Diagramm der Dichteverteilung längs der Saite.</translation>
    </message>
    <message>
        <source>The number of the difference scheme to be used for the computation is entered here.</source>
        <translation>Hier wird die Nummer des Differenzenschemas für die Rechnung eingegeben.</translation>
    </message>
    <message>
        <source>Click here to be prompted for your name and a title for this experiment.</source>
        <translation>Klicken Sie hier, um nach Ihrem Namen und einem Titel für dieses Experiment gefragt zu werden.</translation>
    </message>
    <message>
        <source>Click here to set up initial conditions for traveling waves.</source>
        <translation>Klicken Sie hier, um Anfangsbedingungen für laufende Wellen festzulegen.</translation>
    </message>
    <message>
        <source>The plot of the velocity appears in this window.</source>
        <translation>In diesem Fenster erscheint das Diagramm der Geschwindigkeit.</translation>
    </message>
    <message>
        <source>Click here to clear the plotting windows.</source>
        <translation>Klicken Sie hier, um die Diagrammfenster zu leeren.</translation>
    </message>
    <message>
        <source>Click here to display multiple plots at a time.</source>
        <translation>Klicken Sie hier, um mehrere Diagramme übereinander zu zeigen.</translation>
    </message>
    <message>
        <source>Click here to display only a single plot at a time.</source>
        <translation>Klicken Sie hier, um jeweils nur ein einzelnes Diagramm zu zeigen.</translation>
    </message>
    <message>
        <source>The number of the stored state being displayed is shown here.</source>
        <translation>Hier steht die Nummer des gezeigten gespeicherten Zustands.</translation>
    </message>
    <message>
        <source>The plot of the transverse displacement of the string appears in this window.</source>
        <translation>In diesem Fenster erscheint das Diagramm der Querauslenkung der Saite.</translation>
    </message>
    <message>
        <source>Press to deselect all grid cells but the first and the last.</source>
        <translation>Drücken Sie hier, um alle Gitterzellen außer der ersten und der letzten abzuwählen.</translation>
    </message>
    <message>
        <source>Press to deselect the present grid cell</source>
        <translation>Drücken Sie hier, um die aktuelle Gitterzelle abzuwählen.</translation>
    </message>
    <message>
        <source>Press to select a new grid cell</source>
        <translation>Drücken Sie hier, um eine neue Gitterzelle zu wählen.</translation>
    </message>
    <message>
        <source>Enter the number of the selected grid cell</source>
        <translation>Geben Sie die Nummer der gewählten Gitterzelle ein.</translation>
    </message>
    <message>
        <source>enter the number of grid cells here</source>
        <translation>Geben Sie hier die Anzahl der Gitterzellen ein.</translation>
    </message>
    <message>
        <source>The grayscale plot above shows the space-time distribution of the displacement.</source>
        <translation>Das Graustufendiagramm oben zeigt die Verteilung der Auslenkung in Raum und Zeit.</translation>
    </message>
    <message>
        <source>The plot above shows the density distribution along the string.</source>
        <translation>Das Diagramm oben zeigt die Dichteverteilung längs der Saite.</translation>
    </message>
    <message>
        <source>The plot above shows the velocity distribution.</source>
        <translation>Das Diagramm oben zeigt die Geschwindigkeitsverteilung.</translation>
    </message>
    <message>
        <source>The above plot shows the transverse displacement of the string.</source>
        <translation>Das Diagramm oben zeigt die Querauslenkung der Saite.</translation>
    </message>
    <message>
        <source>The value displayed is the transverse displacement of the selected grid cell</source>
        <translation>Der gezeigte Wert ist die Querauslenkung der gewählten Gitterzelle.</translation>
    </message>
    <message>
        <source>The value displayed is the density (mass per unit length) in the selected grid cell.</source>
        <translation>Der gezeigte Wert ist die Dichte (Masse pro Längeneinheit) in der gewählten Gitterzelle.</translation>
    </message>
    <message>
        <source>The value displayed is the velocity in the selected grid cell</source>
        <translation>Der gezeigte Wert ist die Geschwindigkeit in der gewählten Gitterzelle.</translation>
    </message>
    <message>
        <source>The number of the difference scheme to be used for the computation appears in the box below.</source>
        <translation>Im Feld darunter steht die Nummer des Differenzenschemas für die Rechnung.</translation>
    </message>
    <message>
        <source>The stored state corresponding to the dump number in the box below is now displayed.</source>
        <translation>Gezeigt wird jetzt der gespeicherte Zustand mit der Nummer im Feld darunter.</translation>
    </message>
    <message>
        <source>The value displayed at the left is the number of the selected grid cell</source>
        <translation>Der Wert links ist die Nummer der gewählten Gitterzelle.</translation>
    </message>
    <message>
        <source>The number of mass points may not exceed 5000</source>
        <translation>Die Zahl der Massenpunkte darf 5000 nicht übersteigen.</translation>
    </message>
    <message>
        <source>Lumivex Vibrating String Experiment</source>
        <translation>Lumivex-Experiment: Schwingende Saite</translation>
    </message>
    <message>
        <source>Begin</source>
        <comment>cmdBegin</comment>
        <translation>Start</translation>
    </message>
    <message>
        <source>PRNT</source>
        <comment>cmdPrint</comment>
        <translation>DRCK</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>cmdRestart</comment>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Continue</source>
        <comment>cmdContinue</comment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>cmdPause</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source> Write Plotfile</source>
        <comment>cmdWritePlotFile</comment>
        <translation> Plots sichern</translation>
    </message>
    <message>
        <source> Write Setup</source>
        <comment>cmdWriteSetUp</comment>
        <translation> Setup sichern</translation>
    </message>
    <message>
        <source> Read Setup</source>
        <comment>cmdReadSetUp</comment>
        <translation> Setup laden</translation>
    </message>
    <message>
        <source> Get Title</source>
        <comment>cmdGetTitle</comment>
        <translation> Titel holen</translation>
    </message>
    <message>
        <source>Wave</source>
        <comment>cmdTravelingWave</comment>
        <translation>Welle</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>cmdClearPlots</comment>
        <translation>Lösch.</translation>
    </message>
    <message>
        <source>Multi</source>
        <comment>cmdMultiplePlots</comment>
        <translation>Multi</translation>
    </message>
    <message>
        <source>Single</source>
        <comment>cmdSinglePlots</comment>
        <translation>Einzel</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>cmdReset</comment>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Deselect</source>
        <comment>cmdDeselect</comment>
        <translation>Abwählen</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>cmdSelect</comment>
        <translation>Wählen</translation>
    </message>
    <message>
        <source> Density Grayscale Space-Time</source>
        <comment>lblDensitySpaceTimePlot</comment>
        <translation> Dichte Graustufen Raum-Zeit</translation>
    </message>
    <message>
        <source>Density</source>
        <comment>lblDensityPlot</comment>
        <translation>Dichte</translation>
    </message>
    <message>
        <source> Velocity</source>
        <comment>lblVelocityPlot</comment>
        <translation> Geschw.</translation>
    </message>
    <message>
        <source>Displacement</source>
        <comment>lblDisplacementPlot</comment>
        <translation>Auslenkung</translation>
    </message>
    <message>
        <source>Displacement</source>
        <comment>lblDisplacement</comment>
        <translation>Auslenkung</translation>
    </message>
    <message>
        <source>Density</source>
        <comment>lblDensity</comment>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>     Velocity</source>
        <comment>lblVelocity</comment>
        <translation>     Geschw.</translation>
    </message>
    <message>
        <source>msec per step</source>
        <comment>lblMSec</comment>
        <translation>ms/Schritt</translation>
    </message>
    <message>
        <source>Periods to Run</source>
        <comment>lblNPeriods</comment>
        <translation>Laufperioden</translation>
    </message>
    <message>
        <source>Plots per Period</source>
        <comment>lblNPlotsPerPeriod</comment>
        <translation>Plots/Periode</translation>
    </message>
    <message>
        <source>Scheme Number</source>
        <comment>lblSchemeNumber</comment>
        <translation>Schema Nr.</translation>
    </message>
    <message>
        <source>Stored  State</source>
        <comment>lblStoredState</comment>
        <translation>Gesp. Zust.</translation>
    </message>
    <message>
        <source>  M Selected</source>
        <comment>lblMSelected</comment>
        <translation>  M gewählt</translation>
    </message>
    <message>
        <source>N Pt. Masses</source>
        <comment>lblNGridCells</comment>
        <translation>N Pkt.-Massen</translation>
    </message>
    <message>
        <source>Your name and your title for this experiment go here.  To provide this information, just click on the &quot;get title&quot; button at the top middle of this form.   Please note that the current problem time is displayed in the box just above this title.</source>
        <comment>lblStudentID</comment>
        <translation>Hier stehen Ihr Name und Ihr Titel für dieses Experiment.  Klicken Sie dazu einfach auf die Schaltfläche „Titel holen“ oben in der Mitte dieses Formulars.   Beachten Sie: Die aktuelle Zeit des Problems steht im Feld direkt über diesem Titel.</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>The cell number that you have selected does not lie on the string.  Please select a cell number from 1 to %1.</source>
        <translation>Die gewählte Zellennummer liegt nicht auf der Saite.  Bitte wählen Sie eine Zellennummer von 1 bis %1.</translation>
    </message>
    <message>
        <source>The value of the transverse displacement that you have selected violates the fundamental assumption made by this program that all displacements are small compared to the length of the string (unity).  You are advised to reduce this transverse displacement below the value  0.015  in order to obtain a consistent computation.</source>
        <translation>Der gewählte Wert der Querauslenkung verletzt die Grundannahme dieses Programms, dass alle Auslenkungen klein gegenüber der Länge der Saite (eins) sind.  Es wird empfohlen, diese Querauslenkung unter den Wert  0.015  zu senken, um eine schlüssige Rechnung zu erhalten.</translation>
    </message>
    <message>
        <source>The density that you have selected is zero, negative or too small.  Please select a density of at least %1.</source>
        <translation>Die gewählte Dichte ist null, negativ oder zu klein.  Bitte wählen Sie eine Dichte von mindestens %1.</translation>
    </message>
    <message>
        <source>The displacement and the velocity that you select must be ordinary numbers.</source>
        <translation>Die gewählte Auslenkung und Geschwindigkeit müssen gewöhnliche Zahlen sein.</translation>
    </message>
</context>
<context>
    <name>ExactSolution</name>
    <message>
        <source>The exact solution is drawn for a string with both ends fixed and no damping; the Experiment panel has changed that.</source>
        <translation>Die exakte Lösung wird für eine Saite mit zwei festen Enden und ohne Dämpfung gezeichnet; das Experimentfenster hat das geändert.</translation>
    </message>
    <message>
        <source>The exact solution is known only for a string of one density throughout; this string&apos;s density varies.</source>
        <translation>Die exakte Lösung ist nur für eine Saite mit überall gleicher Dichte bekannt; die Dichte dieser Saite ändert sich.</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Density step: reflection and transmission</source>
        <translation>Dichtestufe: Reflexion und Transmission</translation>
    </message>
    <message>
        <source>Heavy bead</source>
        <translation>Schwere Perle</translation>
    </message>
    <message>
        <source>Travelling pulse</source>
        <translation>Laufender Puls</translation>
    </message>
    <message>
        <source>Standing wave, mode 3</source>
        <translation>Stehende Welle, Mode 3</translation>
    </message>
    <message>
        <source>String of 7 masses</source>
        <translation>Saite aus 7 Massen</translation>
    </message>
    <message>
        <source>Pulse reflecting from a free end</source>
        <translation>Puls, reflektiert am freien Ende</translation>
    </message>
    <message>
        <source>Standing wave driven at resonance</source>
        <translation>Stehende Welle, in Resonanz angetrieben</translation>
    </message>
    <message>
        <source>Damped pluck</source>
        <translation>Gedämpftes Zupfen</translation>
    </message>
    <message>
        <source>&quot;Infinite&quot; string: open ends</source>
        <translation>„Unendliche“ Saite: offene Enden</translation>
    </message>
    <message>
        <source>String at tension 4</source>
        <translation>Saite mit Spannung 4</translation>
    </message>
</context>
<context>
    <name>Experiment</name>
    <message>
        <source>%1 must be a number from %2 to %3</source>
        <translation>%1 muss eine Zahl von %2 bis %3 sein</translation>
    </message>
    <message>
        <source>%1 must be a number above 0 and at most %2</source>
        <translation>%1 muss eine Zahl über 0 und höchstens %2 sein</translation>
    </message>
    <message>
        <source>the drive amplitude</source>
        <translation>die Antriebsamplitude</translation>
    </message>
    <message>
        <source>the drive frequency</source>
        <translation>die Antriebsfrequenz</translation>
    </message>
    <message>
        <source>the pulse width</source>
        <translation>die Pulsbreite</translation>
    </message>
    <message>
        <source>the damping</source>
        <translation>die Dämpfung</translation>
    </message>
    <message>
        <source>the tension</source>
        <translation>die Spannung</translation>
    </message>
    <message>
        <source>the right end cannot be driven</source>
        <translation>das rechte Ende kann nicht angetrieben werden</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>driven</source>
        <translation>angetrieben</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fest</translation>
    </message>
    <message>
        <source>left end driven: pulse %1 lasting %2</source>
        <translation>linkes Ende angetrieben: Puls %1 für %2</translation>
    </message>
    <message>
        <source>left end driven: oscillator %1 at %2</source>
        <translation>linkes Ende angetrieben: Oszillator %1 bei %2</translation>
    </message>
    <message>
        <source>left end %1</source>
        <translation>linkes Ende %1</translation>
    </message>
    <message>
        <source>right end %1</source>
        <translation>rechtes Ende %1</translation>
    </message>
    <message>
        <source>damping %1</source>
        <translation>Dämpfung %1</translation>
    </message>
    <message>
        <source>tension %1</source>
        <translation>Spannung %1</translation>
    </message>
    <message>
        <source>physical equation</source>
        <translation>physikalische Gleichung</translation>
    </message>
</context>
<context>
    <name>Exports</name>
    <message>
        <source>Export Data as CSV</source>
        <translation>Daten als CSV exportieren</translation>
    </message>
    <message>
        <source>Writing the snapshots to %1</source>
        <translation>Die Momentaufnahmen werden nach %1 geschrieben</translation>
    </message>
    <message>
        <source>Snapshots saved to %1</source>
        <translation>Momentaufnahmen gespeichert in %1</translation>
    </message>
    <message>
        <source>Export Current Profiles as CSV</source>
        <translation>Aktuelle Profile als CSV exportieren</translation>
    </message>
    <message>
        <source>Profiles saved to %1</source>
        <translation>Profile gespeichert in %1</translation>
    </message>
    <message>
        <source>Export Selected Cells as CSV</source>
        <translation>Gewählte Zellen als CSV exportieren</translation>
    </message>
    <message>
        <source>Selected cells saved to %1</source>
        <translation>Gewählte Zellen gespeichert in %1</translation>
    </message>
    <message>
        <source>The store holds no snapshots: only the header was written.</source>
        <translation>Der Speicher enthält keine Momentaufnahmen: Nur die Kopfzeile wurde geschrieben.</translation>
    </message>
    <message>
        <source>Displacement along the string, x from 0 to 1.</source>
        <translation>Auslenkung längs der Saite, x von 0 bis 1.</translation>
    </message>
    <message>
        <source>Density along the string, x from 0 to 1.</source>
        <translation>Dichte längs der Saite, x von 0 bis 1.</translation>
    </message>
    <message>
        <source>Velocity along the string, x from 0 to 1.</source>
        <translation>Geschwindigkeit längs der Saite, x von 0 bis 1.</translation>
    </message>
    <message>
        <source>%1   Scheme %2   N = %3</source>
        <extracomment>Caption of an exported picture: the time, the difference scheme and the number of cells</extracomment>
        <translation>%1   Schema %2   N = %3</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Bild exportieren</translation>
    </message>
    <message>
        <source>Draw the picture at 1, 2 or 4 times the size of the screen:</source>
        <translation>Zeichnen Sie das Bild in 1-, 2- oder 4-facher Bildschirmgröße:</translation>
    </message>
    <message>
        <source>The picture can be drawn at 1, 2 or 4 times the size of the screen.</source>
        <translation>Das Bild kann in 1-, 2- oder 4-facher Bildschirmgröße gezeichnet werden.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Bild gespeichert in %1</translation>
    </message>
    <message>
        <source>Picture of the window copied to the clipboard</source>
        <translation>Bild des Fensters in die Zwischenablage kopiert</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>PNG Image (*.png)|*.png|SVG Image (*.svg)|*.svg|PDF Document (*.pdf)|*.pdf</source>
        <extracomment>File dialog filters: translate the descriptions only, keep every | and every pattern</extracomment>
        <translation>PNG-Bild (*.png)|*.png|SVG-Bild (*.svg)|*.svg|PDF-Dokument (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>PNG Image (*.png)|*.png</source>
        <extracomment>File dialog filter: translate the description only, keep | and the pattern</extracomment>
        <translation>PNG-Bild (*.png)|*.png</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)|*.svg</source>
        <extracomment>File dialog filter: translate the description only, keep | and the pattern</extracomment>
        <translation>SVG-Bild (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>WAV Files (*.wav)|*.wav|All Files (*.*)|*.*</source>
        <extracomment>File dialog filters: translate the descriptions only, keep every | and every pattern</extracomment>
        <translation>WAV-Dateien (*.wav)|*.wav|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <extracomment>File dialog filters: translate the descriptions only, keep every | and every pattern</extracomment>
        <translation>CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the data could not be written</source>
        <translation>die Daten konnten nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be saved (a clause with no capital).</extracomment>
        <translation>Die Datei %1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The file that was there is unchanged.</source>
        <translation>Die Datei, die dort war, ist unverändert.</translation>
    </message>
    <message>
        <source>No file was written.</source>
        <translation>Es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>You screwed up.   </source>
        <translation>Sie haben sich vertan.   </translation>
    </message>
    <message>
        <source>This input file will be ignored.</source>
        <translation>Diese Eingabedatei wird nicht beachtet.</translation>
    </message>
    <message>
        <source>I expected to read the string &apos;%1&apos; but got instead %2</source>
        <translation>Ich erwartete die Zeichenkette &apos;%1&apos;, fand aber %2</translation>
    </message>
    <message>
        <source>I expected a grid size of at least 1 but got instead %1</source>
        <translation>Ich erwartete eine Gittergröße von mindestens 1, fand aber %1</translation>
    </message>
    <message>
        <source>I expected a number of selected cells from 0 to %1 but got instead %2</source>
        <translation>Ich erwartete eine Anzahl gewählter Zellen von 0 bis %1, fand aber %2</translation>
    </message>
    <message>
        <source>I expected a cell number from 1 to %1 in line %2 but got instead %3</source>
        <translation>Ich erwartete in Zeile %2 eine Zellennummer von 1 bis %1, fand aber %3</translation>
    </message>
    <message>
        <source>I expected a density of at least 0.000001 for cell %1 but got instead %2</source>
        <translation>Ich erwartete für Zelle %1 eine Dichte von mindestens 0.000001, fand aber %2</translation>
    </message>
    <message>
        <source>I expected a finite displacement for cell %1 but got instead %2</source>
        <translation>Ich erwartete für Zelle %1 eine endliche Auslenkung, fand aber %2</translation>
    </message>
    <message>
        <source>I expected a finite velocity for cell %1 but got instead %2</source>
        <translation>Ich erwartete für Zelle %1 eine endliche Geschwindigkeit, fand aber %2</translation>
    </message>
    <message>
        <source>I could not read line %1 of the Experiment block: %2.</source>
        <extracomment>&quot;Experiment&quot; is the block&apos;s title in the file: keep it as it is.</extracomment>
        <translation>Ich konnte Zeile %1 des Blocks Experiment nicht lesen: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no option</source>
        <translation>&apos;%1&apos; ist keine Option</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>%1 has no value</source>
        <translation>%1 hat keinen Wert</translation>
    </message>
    <message>
        <source>%1 has more than one value</source>
        <translation>%1 hat mehr als einen Wert</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <extracomment>%1 is an option of the file, %2 the words it takes (keep them), %3 the text read.</extracomment>
        <translation>%1 muss %2 sein, nicht &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 wants a number, not &apos;%2&apos;</source>
        <translation>%1 verlangt eine Zahl, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the probe must be a cell from 1 to %1, not &apos;%2&apos;</source>
        <translation>die Sonde muss eine Zelle von 1 bis %1 sein, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>I expected to read the string &apos;%1&apos; but the file ended.</source>
        <translation>Ich erwartete die Zeichenkette &apos;%1&apos;, aber die Datei war zu Ende.</translation>
    </message>
    <message>
        <source>I expected to read the value of &apos;%1&apos; but the file ended.</source>
        <translation>Ich erwartete den Wert von &apos;%1&apos;, aber die Datei war zu Ende.</translation>
    </message>
    <message>
        <source>I expected to read a number for &apos;%1&apos; but got instead %2</source>
        <translation>Ich erwartete eine Zahl für &apos;%1&apos;, fand aber %2</translation>
    </message>
    <message>
        <source>I expected to read the null string but the file ended.</source>
        <translation>Ich erwartete die leere Zeichenkette, aber die Datei war zu Ende.</translation>
    </message>
    <message>
        <source>I expected to read the null string but got instead %1</source>
        <translation>Ich erwartete die leere Zeichenkette, fand aber %1</translation>
    </message>
    <message>
        <source>I expected to read the table heading but the file ended.</source>
        <translation>Ich erwartete die Tabellenüberschrift, aber die Datei war zu Ende.</translation>
    </message>
    <message>
        <source>I expected to read line %1 but the file ended.</source>
        <translation>Ich erwartete Zeile %1, aber die Datei war zu Ende.</translation>
    </message>
    <message>
        <source>I expected to read a number in line %1 but got instead %2</source>
        <translation>Ich erwartete in Zeile %1 eine Zahl, fand aber %2</translation>
    </message>
    <message>
        <source>I could not read %1.</source>
        <translation>Ich konnte %1 nicht lesen.</translation>
    </message>
    <message>
        <source>I could not read %1: it is larger than %2, more than any setup file holds.</source>
        <extracomment>%1 names what was read (&quot;the file ...&quot;), %2 a size such as &quot;64 MB&quot;.</extracomment>
        <translation>Ich konnte %1 nicht lesen: Sie ist größer als %2, mehr als jede Setup-Datei enthält.</translation>
    </message>
    <message>
        <source>I could not open the file %1: it is not a regular file.</source>
        <translation>Ich konnte die Datei %1 nicht öffnen: Sie ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>I could not open the file %1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be opened (a clause with no capital).</extracomment>
        <translation>Ich konnte die Datei %1 nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>the file %1</source>
        <extracomment>Stands for the file in &quot;I could not read %1.&quot;; %1 is the file&apos;s name.</extracomment>
        <translation>die Datei %1</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Click on OK to pause now.  You may then change the number of periods to run to extend the calculation, or you may click on the Restart button to prepare to run it again from the beginning.</source>
        <translation>Klicken Sie auf OK, um jetzt zu pausieren.  Sie können dann die Zahl der Laufperioden ändern, um die Rechnung zu verlängern, oder auf die Schaltfläche Neustart klicken, um sie erneut von Anfang an vorzubereiten.</translation>
    </message>
    <message>
        <source>The cell number box does not hold a number.  Please type a number into it first.</source>
        <translation>Das Feld der Zellennummer enthält keine Zahl.  Bitte tippen Sie zuerst eine Zahl hinein.</translation>
    </message>
    <message>
        <source>The displacement box does not hold a number.  Please type a number into it first.</source>
        <translation>Das Feld der Auslenkung enthält keine Zahl.  Bitte tippen Sie zuerst eine Zahl hinein.</translation>
    </message>
    <message>
        <source>The density box does not hold a number.  Please type a number into it first.</source>
        <translation>Das Feld der Dichte enthält keine Zahl.  Bitte tippen Sie zuerst eine Zahl hinein.</translation>
    </message>
    <message>
        <source>The velocity box does not hold a number.  Please type a number into it first.</source>
        <translation>Das Feld der Geschwindigkeit enthält keine Zahl.  Bitte tippen Sie zuerst eine Zahl hinein.</translation>
    </message>
    <message>
        <source>Enter your name, the date, and a title for this experiment:</source>
        <translation>Geben Sie Ihren Namen, das Datum und einen Titel für dieses Experiment ein:</translation>
    </message>
    <message>
        <source>Get ID and Title</source>
        <extracomment>Title of the input box of the Get Title button.</extracomment>
        <translation>Name und Titel eingeben</translation>
    </message>
    <message>
        <source>The form can be printed by invoking the Windows method for capturing the screen contents and placing it on the clipboard.  To capture just the active form, press Alt and PrntScrn simultaneously.  To capture the entire screen, press only PrntScrn.  Then open a WORD document and paste the contents of the clipboard into it.  The document can then itself be printed.</source>
        <extracomment>The Print button&apos;s box. Alt and PrntScrn are the keys&apos; names on the keyboard.</extracomment>
        <translation>Das Formular lässt sich drucken, indem Sie mit der Windows-Funktion den Bildschirminhalt aufnehmen und in die Zwischenablage legen.  Um nur das aktive Formular aufzunehmen, drücken Sie Alt und Druck gleichzeitig.  Um den ganzen Bildschirm aufzunehmen, drücken Sie nur Druck.  Öffnen Sie dann ein WORD-Dokument und fügen Sie den Inhalt der Zwischenablage darin ein.  Das Dokument kann dann selbst gedruckt werden.</translation>
    </message>
    <message>
        <source>The probe cell must be 0 (a quarter along the string) or a cell from 1 to %1.</source>
        <translation>Die Sondenzelle muss 0 (bei einem Viertel der Saite) oder eine Zelle von 1 bis %1 sein.</translation>
    </message>
    <message>
        <source>The second probe cell must be 0 (none) or a cell from 1 to %1.</source>
        <translation>Die zweite Sondenzelle muss 0 (keine) oder eine Zelle von 1 bis %1 sein.</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <extracomment>File dialog filter description; keep the pattern in brackets.</extracomment>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <extracomment>File dialog filter description; keep the pattern in brackets.</extracomment>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Write Setup File</source>
        <translation>Setup-Datei schreiben</translation>
    </message>
    <message>
        <source>Write Plot File</source>
        <translation>Plotdatei schreiben</translation>
    </message>
    <message>
        <source>Writing the plot file %1</source>
        <translation>Die Plotdatei %1 wird geschrieben</translation>
    </message>
    <message>
        <source>Read Setup File</source>
        <translation>Setup-Datei lesen</translation>
    </message>
    <message>
        <source>The modes give the string its start shape, so they can only be applied before a run begins.  Click on Restart first.</source>
        <translation>Die Moden geben der Saite ihre Anfangsform, daher lassen sie sich nur vor dem Beginn eines Laufs anwenden.  Klicken Sie zuerst auf Neustart.</translation>
    </message>
    <message>
        <source>Only modes 1 to %1 can be set.</source>
        <translation>Nur die Moden 1 bis %1 lassen sich setzen.</translation>
    </message>
    <message>
        <source>The amplitude of mode %1 must be a number from -1 to 1.</source>
        <translation>Die Amplitude von Mode %1 muss eine Zahl von -1 bis 1 sein.</translation>
    </message>
    <message>
        <source>The phase of mode %1 must be an ordinary number.</source>
        <translation>Die Phase von Mode %1 muss eine gewöhnliche Zahl sein.</translation>
    </message>
    <message>
        <source>Do you really want to plot all stored states on top of each other?  Type &apos;yes&apos; or &apos;no&apos;</source>
        <extracomment>The box at the end of a run. The answer is read in English: keep &apos;yes&apos; and &apos;no&apos;.</extracomment>
        <translation>Wollen Sie wirklich alle gespeicherten Zustände übereinander zeichnen?  Tippen Sie &apos;yes&apos; (ja) oder &apos;no&apos; (nein)</translation>
    </message>
    <message>
        <source>Plot it all?</source>
        <extracomment>Title of the box at the end of a run.</extracomment>
        <translation>Alles zeichnen?</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Tonvale speaks this language from its next start.</source>
        <translation>Tonvale spricht diese Sprache ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Same as the System</source>
        <translation>Wie das System</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>The set-up has changed since it was last written or read. Write it to a setup file before quitting?</source>
        <translation>Der Aufbau hat sich geändert, seit er zuletzt geschrieben oder gelesen wurde. Vor dem Beenden in eine Setup-Datei schreiben?</translation>
    </message>
</context>
<context>
    <name>Run</name>
    <message>
        <source>Oh Gosh!  You have not selected a valid difference scheme number.<byte value="xd"/>
Type one in now, please.</source>
        <translation>Oje!  Sie haben keine gültige Nummer eines Differenzenschemas gewählt.<byte value="xd"/>
Bitte geben Sie jetzt eine ein.</translation>
    </message>
    <message>
        <source>Difference Scheme?</source>
        <translation>Differenzenschema?</translation>
    </message>
</context>
<context>
    <name>Schemes</name>
    <message>
        <source>trapezoidal</source>
        <translation>trapezförmig</translation>
    </message>
    <message>
        <source>symplectic Euler</source>
        <translation>symplektischer Euler</translation>
    </message>
    <message>
        <source>smoothed</source>
        <translation>geglättet</translation>
    </message>
    <message>
        <source>wide smoothing</source>
        <translation>breite Glättung</translation>
    </message>
    <message>
        <source>stretched</source>
        <translation>gestreckt</translation>
    </message>
</context>
<context>
    <name>SetUpMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Back to &amp;Set-Up</source>
        <translation>&amp;Zurück zum Aufbau</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+Shift+R</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file %1 is not a regular file: the window starts with its defaults and keeps no settings this time.</source>
        <translation>Die Einstellungsdatei %1 ist keine reguläre Datei: Das Fenster startet mit seinen Vorgaben und speichert diesmal keine Einstellungen.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>The grid size is outside 1..5001.</source>
        <translation>Die Gittergröße liegt außerhalb von 1..5001.</translation>
    </message>
    <message>
        <source>The difference scheme %1 is not one of the schemes 1 to 5.</source>
        <translation>Das Differenzenschema %1 ist keines der Schemata 1 bis 5.</translation>
    </message>
    <message>
        <source>The string has no wave speed at cell 1.</source>
        <translation>Die Saite hat in Zelle 1 keine Wellengeschwindigkeit.</translation>
    </message>
    <message>
        <source>The string takes no time step.</source>
        <translation>Die Saite macht keinen Zeitschritt.</translation>
    </message>
    <message>
        <source>The run records no probe samples.</source>
        <translation>Der Lauf zeichnet keine Werte der Sonde auf.</translation>
    </message>
    <message>
        <source>The run blew up at t=%1, %2 s into the sound; the sound stops there.</source>
        <extracomment>%1 is the time of the run, %2 seconds into the sound (&quot;s&quot; is the unit).</extracomment>
        <translation>Der Lauf explodierte bei t=%1, %2 s nach Beginn des Klangs; der Klang endet dort.</translation>
    </message>
    <message>
        <source>the pitch must be a number of hertz from %1 to %2</source>
        <translation>die Tonhöhe muss eine Zahl von %1 bis %2 Hertz sein</translation>
    </message>
    <message>
        <source>the sound&apos;s length must be a number of seconds from %1 to %2</source>
        <translation>die Dauer des Klangs muss eine Zahl von %1 bis %2 Sekunden sein</translation>
    </message>
    <message>
        <source>The string is at rest: the sound is silent.</source>
        <translation>Die Saite ist in Ruhe: Der Klang ist stumm.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>largest error %1</source>
        <extracomment>The status line: the largest difference from the exact solution, &quot;largest error 0.0123&quot;</extracomment>
        <translation>größter Fehler %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>The state of the run, first in the status line (bold, about 10 characters)</extracomment>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The time reached and the end time of the run, &quot;0.25 of 4.0&quot;</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Snapshot %1: t = %2 (run at %3)</source>
        <translation>Momentaufnahme %1: t = %2 (Lauf bei %3)</translation>
    </message>
    <message>
        <source>t = %1</source>
        <extracomment>The time of the run in the status line; t is the time of the wave equation</extracomment>
        <translation>t = %1</translation>
    </message>
    <message>
        <source>Scheme %1</source>
        <extracomment>The number of the difference scheme in the status line</extracomment>
        <translation>Schema %1</translation>
    </message>
    <message>
        <source>Multi</source>
        <extracomment>Status line: each new plot is drawn over the earlier ones (one short word)</extracomment>
        <translation>Multi</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzel</translation>
    </message>
    <message>
        <source>%1 snapshot</source>
        <translation>%1 Momentaufnahme</translation>
    </message>
    <message>
        <source>%1 snapshots</source>
        <translation>%1 Momentaufnahmen</translation>
    </message>
    <message>
        <source>Press Restart to start again from t = 0</source>
        <translation>Drücken Sie Neustart, um wieder bei t = 0 zu beginnen</translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>Open E&amp;xample</source>
        <translation>Beispiel ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriger</translation>
    </message>
    <message>
        <source>Find the previous match (Shift+F3)</source>
        <translation>Den vorherigen Treffer finden (Shift+F3)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächster</translation>
    </message>
    <message>
        <source>Find the next match (F3)</source>
        <translation>Den nächsten Treffer finden (F3)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Die Suchleiste schließen (Escape)</translation>
    </message>
    <message>
        <source>From the end</source>
        <translation>Vom Ende an</translation>
    </message>
    <message>
        <source>From the top</source>
        <translation>Vom Anfang an</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Tonvale user guide</source>
        <translation>Tonvale-Benutzerhandbuch</translation>
    </message>
    <message>
        <source>The example %1 cannot be found.  Please read it with Read Setup from the examples folder.</source>
        <translation>Das Beispiel %1 ist nicht zu finden.  Bitte lesen Sie es mit Setup laden aus dem Ordner der Beispiele.</translation>
    </message>
</context>
<context>
    <name>tonvale::DesktopWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Read Setup…</source>
        <translation>Setup &amp;laden…</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Write Setup…</source>
        <translation>Setup &amp;sichern…</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Write &amp;Plot File…</source>
        <translation>&amp;Plotdatei schreiben…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Export &amp;Picture</source>
        <translation>Bild &amp;exportieren</translation>
    </message>
    <message>
        <source>&amp;Whole Window…</source>
        <translation>&amp;Ganzes Fenster…</translation>
    </message>
    <message>
        <source>&amp;Displacement…</source>
        <translation>&amp;Auslenkung…</translation>
    </message>
    <message>
        <source>De&amp;nsity…</source>
        <translation>&amp;Dichte…</translation>
    </message>
    <message>
        <source>&amp;Velocity…</source>
        <translation>Gesch&amp;windigkeit…</translation>
    </message>
    <message>
        <source>&amp;Space-Time…</source>
        <translation>&amp;Raum-Zeit…</translation>
    </message>
    <message>
        <source>Displacement with &amp;Axes and Caption…</source>
        <translation>Auslenkung mit A&amp;chsen und Beschriftung…</translation>
    </message>
    <message>
        <source>Density with A&amp;xes and Caption…</source>
        <translation>Dichte mit Ac&amp;hsen und Beschriftung…</translation>
    </message>
    <message>
        <source>Velocity with Axe&amp;s and Caption…</source>
        <translation>Geschw. mit Achsen und B&amp;eschriftung…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>Bild k&amp;opieren</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Export &amp;Data as CSV…</source>
        <translation>&amp;Daten als CSV exportieren…</translation>
    </message>
    <message>
        <source>Export C&amp;urrent Profiles as CSV…</source>
        <translation>&amp;Aktuelle Profile als CSV exportieren…</translation>
    </message>
    <message>
        <source>Export Se&amp;lected Cells as CSV…</source>
        <translation>&amp;Gewählte Zellen als CSV exportieren…</translation>
    </message>
    <message>
        <source>Open R&amp;ecent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>A&amp;usführen</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Neustart</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>&amp;Einzelschritt</translation>
    </message>
    <message>
        <source>Send P&amp;ulse</source>
        <translation>P&amp;uls senden</translation>
    </message>
    <message>
        <source>Default E&amp;xperiment</source>
        <translation>&amp;Standard-Experiment</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Scheme &amp;Lab</source>
        <translation>Verfahrens&amp;labor</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>E&amp;xperiment Panel</source>
        <translation>&amp;Experimentfenster</translation>
    </message>
    <message>
        <source>Show &amp;Exact Solution</source>
        <translation>E&amp;xakte Lösung zeigen</translation>
    </message>
    <message>
        <source>&amp;High-Contrast Captions</source>
        <translation>Beschriftungen mit &amp;hohem Kontrast</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl++</translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+=</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>Benutzer&amp;handbuch</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Tastenkürzel</translation>
    </message>
    <message>
        <source>&amp;About Tonvale</source>
        <translation>Ü&amp;ber Tonvale</translation>
    </message>
    <message>
        <source>Pause / Continue</source>
        <translation>Pause / Weiter</translation>
    </message>
    <message>
        <source>The file %1 is not a regular file.  It has been taken off the list of recent files.</source>
        <translation>Die Datei %1 ist keine reguläre Datei.  Sie wurde aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>The file %1 is no longer there.  It has been taken off the list of recent files.</source>
        <translation>Die Datei %1 ist nicht mehr vorhanden.  Sie wurde aus der Liste der zuletzt geöffneten Dateien entfernt.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Tastenkürzel:</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab move between the fields, scroll bars, buttons and plots.  Enter or Space presses a button; the arrow keys move a scroll bar; Left and Right on a plot select the neighbouring cell.</source>
        <translation>Tab und Shift+Tab wechseln zwischen den Feldern, Bildlaufleisten, Schaltflächen und Diagrammen.  Enter oder Leertaste drückt eine Schaltfläche; die Pfeiltasten bewegen eine Bildlaufleiste; Links und Rechts wählen in einem Diagramm die Nachbarzelle.</translation>
    </message>
</context>
<context>
    <name>tonvale::ExperimentPanel</name>
    <message>
        <source>Experiment</source>
        <translation>Experiment</translation>
    </message>
    <message>
        <source>Experiment panel</source>
        <translation>Experimentfenster</translation>
    </message>
    <message>
        <source>Left end</source>
        <translation>Linkes Ende</translation>
    </message>
    <message>
        <source>What the left end does: fixed (held at 0), free (a ring on a rod), open (waves leave) or driven (follows the driver below)</source>
        <translation>Was das linke Ende tut: fest (bei 0 gehalten), frei (ein Ring an einer Stange), offen (Wellen laufen hinaus) oder angetrieben (folgt dem Antrieb unten)</translation>
    </message>
    <message>
        <source>Right end</source>
        <translation>Rechtes Ende</translation>
    </message>
    <message>
        <source>What the right end does: fixed (held at 0), free (a ring on a rod) or open (waves leave)</source>
        <translation>Was das rechte Ende tut: fest (bei 0 gehalten), frei (ein Ring an einer Stange) oder offen (Wellen laufen hinaus)</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Antrieb</translation>
    </message>
    <message>
        <source>Drive amplitude</source>
        <translation>Antriebsamplitude</translation>
    </message>
    <message>
        <source>The driver&apos;s amplitude A: the height of the oscillation or the pulse</source>
        <translation>Die Amplitude A des Antriebs: die Höhe der Schwingung oder des Pulses</translation>
    </message>
    <message>
        <source>Drive frequency</source>
        <translation>Antriebsfrequenz</translation>
    </message>
    <message>
        <source>The oscillator&apos;s frequency f, in cycles per unit of time</source>
        <translation>Die Frequenz f des Oszillators, in Schwingungen pro Zeiteinheit</translation>
    </message>
    <message>
        <source>Pulse width</source>
        <translation>Pulsbreite</translation>
    </message>
    <message>
        <source>How long the pulse lasts, in units of time</source>
        <translation>Wie lange der Puls dauert, in Zeiteinheiten</translation>
    </message>
    <message>
        <source>Send &amp;Pulse</source>
        <translation>&amp;Puls senden</translation>
    </message>
    <message>
        <source>Send pulse</source>
        <translation>Puls senden</translation>
    </message>
    <message>
        <source>Sends a new pulse from the left end now</source>
        <translation>Sendet jetzt einen neuen Puls vom linken Ende aus</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Dämpfung</translation>
    </message>
    <message>
        <source>Damping b per unit mass, 0 or more: a free mode decays as e^(-bt/2)</source>
        <translation>Dämpfung b pro Masseneinheit, 0 oder mehr: Eine freie Mode klingt wie e^(-bt/2) ab</translation>
    </message>
    <message>
        <source>Tension</source>
        <translation>Spannung</translation>
    </message>
    <message>
        <source>The string&apos;s tension T; every cell&apos;s wave speed is √(T/ρ). Periods to Run still counts units of time</source>
        <translation>Die Spannung T der Saite; die Wellengeschwindigkeit jeder Zelle ist √(T/ρ). Laufperioden zählt weiterhin Zeiteinheiten</translation>
    </message>
    <message>
        <source>String&apos;s equation</source>
        <translation>Gleichung der Saite</translation>
    </message>
    <message>
        <source>designed: the velocity changes by d/dx(c² dy/dx); physical: ρ y_tt = d/dx(T dy/dx), as a real string whose density varies</source>
        <translation>ursprünglich: Die Geschwindigkeit ändert sich um d/dx(c² dy/dx); physikalisch: ρ y_tt = d/dx(T dy/dx), wie eine echte Saite mit veränderlicher Dichte</translation>
    </message>
    <message>
        <source>Probe cell</source>
        <translation>Sondenzelle</translation>
    </message>
    <message>
        <source>The cell the probe records after every step of a run; 0 records the cell a quarter along the string</source>
        <translation>Die Zelle, die die Sonde nach jedem Schritt eines Laufs aufzeichnet; 0 zeichnet die Zelle bei einem Viertel der Saite auf</translation>
    </message>
    <message>
        <source>quarter along</source>
        <translation>bei einem Viertel</translation>
    </message>
    <message>
        <source>&amp;Modes…</source>
        <translation>&amp;Moden…</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Moden</translation>
    </message>
    <message>
        <source>Opens the mode editor: the start shape from the amplitudes and phases of the string&apos;s modes 1 to 20, with each mode&apos;s frequency</source>
        <translation>Öffnet den Moden-Editor: die Anfangsform aus den Amplituden und Phasen der Moden 1 bis 20 der Saite, mit der Frequenz jeder Mode</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Enden</translation>
    </message>
    <message>
        <source>&amp;Left end:</source>
        <translation>&amp;Linkes Ende:</translation>
    </message>
    <message>
        <source>&amp;Right end:</source>
        <translation>&amp;Rechtes Ende:</translation>
    </message>
    <message>
        <source>Driver of the left end</source>
        <translation>Antrieb des linken Endes</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>Ar&amp;t:</translation>
    </message>
    <message>
        <source>&amp;Amplitude:</source>
        <translation>&amp;Amplitude:</translation>
    </message>
    <message>
        <source>&amp;Frequency:</source>
        <translation>&amp;Frequenz:</translation>
    </message>
    <message>
        <source>Pulse &amp;width:</source>
        <translation>Puls&amp;breite:</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Saite</translation>
    </message>
    <message>
        <source>&amp;Damping:</source>
        <translation>&amp;Dämpfung:</translation>
    </message>
    <message>
        <source>&amp;Tension:</source>
        <translation>&amp;Spannung:</translation>
    </message>
    <message>
        <source>&amp;Equation:</source>
        <translation>&amp;Gleichung:</translation>
    </message>
    <message>
        <source>Pro&amp;be cell:</source>
        <translation>S&amp;ondenzelle:</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fest</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>open</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>driven</source>
        <translation>angetrieben</translation>
    </message>
    <message>
        <source>How the driven left end moves: an oscillator A sin(2πft) from the start of the run, or one smooth pulse at the start and at each Send Pulse</source>
        <translation>Wie sich das angetriebene linke Ende bewegt: ein Oszillator A sin(2πft) vom Beginn des Laufs an oder ein glatter Puls zu Beginn und bei jedem Puls senden</translation>
    </message>
    <message>
        <source>oscillator</source>
        <translation>Oszillator</translation>
    </message>
    <message>
        <source>pulse</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>designed</source>
        <translation>ursprünglich</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>physikalisch</translation>
    </message>
</context>
<context>
    <name>tonvale::LabCharts</name>
    <message>
        <source>scheme %1</source>
        <extracomment>A scheme&apos;s name in the lab&apos;s chart legends.</extracomment>
        <translation>Schema %1</translation>
    </message>
    <message>
        <source>exact</source>
        <extracomment>Legend of the exact solution&apos;s curve.</extracomment>
        <translation>exakt</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>scheme %1 blew up</source>
        <translation>Schema %1 explodiert</translation>
    </message>
    <message>
        <source>Displacement</source>
        <extracomment>Tab of the lab&apos;s chart of the string&apos;s shape at one time.</extracomment>
        <translation>Auslenkung</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Tab of the lab&apos;s chart of each scheme&apos;s error over time.</extracomment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Energy</source>
        <extracomment>Tab of the lab&apos;s chart of the energy drift over time.</extracomment>
        <translation>Energie</translation>
    </message>
    <message>
        <source>Amplification</source>
        <extracomment>Tab of the lab&apos;s chart of what one step does to a wave.</extracomment>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Modes</source>
        <extracomment>Tab of the lab&apos;s chart of the mode amplitudes.</extracomment>
        <translation>Moden</translation>
    </message>
    <message>
        <source>Probe</source>
        <extracomment>Tab of the lab&apos;s chart of the probe cell&apos;s displacement over time.</extracomment>
        <translation>Sonde</translation>
    </message>
    <message>
        <source>Convergence</source>
        <extracomment>Tab of the lab&apos;s chart of the error on finer grids.</extracomment>
        <translation>Konvergenz</translation>
    </message>
    <message>
        <source>scheme %1 kept energy</source>
        <translation>Schema %1, erhaltene Energie</translation>
    </message>
    <message>
        <source>time</source>
        <extracomment>Title of the time axis of the lab&apos;s charts.</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>error / largest |Y(0)|</source>
        <translation>Fehler / größtes |Y(0)|</translation>
    </message>
    <message>
        <source>energy drift E(t)/E(0) - 1</source>
        <translation>Energiedrift E(t)/E(0) - 1</translation>
    </message>
    <message>
        <source>Y at cell %1</source>
        <translation>Y in Zelle %1</translation>
    </message>
    <message>
        <source>Displacement at t = %1</source>
        <translation>Auslenkung bei t = %1</translation>
    </message>
    <message>
        <source>; scheme %1 stopped at t = %2</source>
        <translation>; Schema %1 hielt bei t = %2 an</translation>
    </message>
    <message>
        <source>cell</source>
        <extracomment>Title of the displacement chart&apos;s horizontal axis: the cell number.</extracomment>
        <translation>Zelle</translation>
    </message>
    <message>
        <source>displacement Y</source>
        <translation>Auslenkung Y</translation>
    </message>
    <message>
        <source>Mode amplitudes at t = %1</source>
        <translation>Modenamplituden bei t = %1</translation>
    </message>
    <message>
        <source>Mode amplitudes are shown for up to %1 cells</source>
        <translation>Modenamplituden werden für bis zu %1 Zellen gezeigt</translation>
    </message>
    <message>
        <source>mode number m</source>
        <translation>Modennummer m</translation>
    </message>
    <message>
        <source>|amplitude|</source>
        <translation>|Amplitude|</translation>
    </message>
    <message>
        <source>phase speed %1</source>
        <translation>Phasengeschwindigkeit %1</translation>
    </message>
    <message>
        <source>closed form %1</source>
        <translation>geschlossene Form %1</translation>
    </message>
    <message>
        <source>closed-form phase speed %1</source>
        <translation>Phasengeschwindigkeit, geschlossene Form %1</translation>
    </message>
    <message>
        <source>|G| = 1</source>
        <translation>|G| = 1</translation>
    </message>
    <message>
        <source>Amplification |G| (solid) and phase-speed ratio (dotted) at Courant number %1, measured by steps of the schemes; closed forms thin and dashed</source>
        <translation>Verstärkung |G| (durchgezogen) und Verhältnis der Phasengeschwindigkeit (gepunktet) bei Courant-Zahl %1, gemessen mit Schritten der Schemata; geschlossene Formen dünn und gestrichelt</translation>
    </message>
    <message>
        <source>k h (radians per cell)</source>
        <translation>k h (Radiant pro Zelle)</translation>
    </message>
    <message>
        <source>|G|; phase speed</source>
        <translation>|G|; Phasengeschwindigkeit</translation>
    </message>
    <message>
        <source>Convergence: press Convergence to run the grids</source>
        <translation>Konvergenz: Drücken Sie Konvergenz, um die Gitter zu rechnen</translation>
    </message>
    <message>
        <source>no order</source>
        <translation>keine Ordnung</translation>
    </message>
    <message>
        <source>order %1</source>
        <translation>Ordnung %1</translation>
    </message>
    <message>
        <source>order %1 slope</source>
        <translation>Steigung der Ordnung %1</translation>
    </message>
    <message>
        <source>Largest error against cell width h = 1/(N+1), grids of %1 cells</source>
        <translation>Größter Fehler gegen Zellbreite h = 1/(N+1), Gitter aus %1 Zellen</translation>
    </message>
    <message>
        <source>cell width h</source>
        <translation>Zellbreite h</translation>
    </message>
    <message>
        <source>largest error / largest |Y(0)|</source>
        <translation>größter Fehler / größtes |Y(0)|</translation>
    </message>
</context>
<context>
    <name>tonvale::LabWindow</name>
    <message>
        <source>The lab has no results yet: press Run first.</source>
        <translation>Das Labor hat noch keine Ergebnisse: Drücken Sie zuerst Starten.</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <extracomment>File dialog filter: translate the descriptions, keep the bars and the patterns.</extracomment>
        <translation>CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>scheme %1</source>
        <extracomment>A scheme&apos;s name in the lab: its check box and the table&apos;s first column.</extracomment>
        <translation>Schema %1</translation>
    </message>
    <message>
        <source>Scheme lab</source>
        <translation>Verfahrenslabor</translation>
    </message>
    <message>
        <source>exact / reference</source>
        <extracomment>The check box that shows the exact (or the reference) solution&apos;s curves.</extracomment>
        <translation>exakt / Referenz</translation>
    </message>
    <message>
        <source>Courant factor</source>
        <translation>Courant-Faktor</translation>
    </message>
    <message>
        <source>0.5 = the main window</source>
        <translation>0.5 = das Hauptfenster</translation>
    </message>
    <message>
        <source>(0.5 = the main window)</source>
        <translation>(0.5 = das Hauptfenster)</translation>
    </message>
    <message>
        <source>end time</source>
        <extracomment>Label of the field of the time the runs end at.</extracomment>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Problem time at which the runs end</source>
        <translation>Zeit des Problems, zu der die Läufe enden</translation>
    </message>
    <message>
        <source>probe cell</source>
        <extracomment>Label of the field of the cell whose displacement is charted.</extracomment>
        <translation>Sondenzelle</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>Button that runs the five schemes; short.</extracomment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Convergence</source>
        <translation>Konvergenz</translation>
    </message>
    <message>
        <source>Runs the set-up on finer and coarser grids for the observed order</source>
        <translation>Rechnet den Aufbau auf feineren und gröberen Gittern, um die beobachtete Ordnung zu bestimmen</translation>
    </message>
    <message>
        <source>Follow</source>
        <extracomment>Check box: run again when the main window changes; short.</extracomment>
        <translation>Folgen</translation>
    </message>
    <message>
        <source>Run again whenever the set-up in the main window changes</source>
        <translation>Erneut rechnen, sobald sich der Aufbau im Hauptfenster ändert</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>Button with the menu of the lab&apos;s exports; short.</extracomment>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Saves the chart on show as a picture, or the table or the series as CSV</source>
        <translation>Speichert das gezeigte Diagramm als Bild oder die Tabelle oder die Reihen als CSV</translation>
    </message>
    <message>
        <source>Export chart as PNG…</source>
        <translation>Diagramm als PNG exportieren…</translation>
    </message>
    <message>
        <source>Export chart as SVG…</source>
        <translation>Diagramm als SVG exportieren…</translation>
    </message>
    <message>
        <source>Export table as CSV…</source>
        <translation>Tabelle als CSV exportieren…</translation>
    </message>
    <message>
        <source>Export series as CSV…</source>
        <translation>Reihen als CSV exportieren…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Run compares the five schemes on the main window&apos;s string.</source>
        <translation>Starten vergleicht die fünf Schemata an der Saite des Hauptfensters.</translation>
    </message>
    <message>
        <source>time</source>
        <extracomment>Label of the slider that picks the time shown; short.</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>scheme</source>
        <extracomment>Heading of the lab table&apos;s first column; short.</extracomment>
        <translation>Schema</translation>
    </message>
    <message>
        <source>Dt</source>
        <extracomment>Heading of the lab table&apos;s time step column: the symbol of the time step.</extracomment>
        <translation>Dt</translation>
    </message>
    <message>
        <source>Courant</source>
        <extracomment>Heading of the lab table&apos;s Courant number column; short.</extracomment>
        <translation>Courant</translation>
    </message>
    <message>
        <source>verdict</source>
        <translation>Urteil</translation>
    </message>
    <message>
        <source>error after
1 period</source>
        <translation>Fehler nach
1 Periode</translation>
    </message>
    <message>
        <source>error
at end</source>
        <translation>Fehler
am Ende</translation>
    </message>
    <message>
        <source>energy drift
at end</source>
        <translation>Energiedrift
am Ende</translation>
    </message>
    <message>
        <source>observed
order</source>
        <translation>beobachtete
Ordnung</translation>
    </message>
    <message>
        <source>wall
time (s)</source>
        <translation>Rechenzeit
(s)</translation>
    </message>
    <message>
        <source>Courant limit
in theory</source>
        <translation>Courant-Grenze
theoretisch</translation>
    </message>
    <message>
        <source>kept energy
drift at end</source>
        <translation>Drift erh. Energie
am Ende</translation>
    </message>
    <message>
        <source>Running the five schemes…</source>
        <translation>Die fünf Schemata laufen…</translation>
    </message>
    <message>
        <source>Running the convergence grids…</source>
        <translation>Die Konvergenzgitter laufen…</translation>
    </message>
    <message>
        <source>Not run: %1</source>
        <translation>Nicht ausgeführt: %1</translation>
    </message>
    <message>
        <source>%1 cells to t = %2, errors against the exact solution</source>
        <translation>%1 Zellen bis t = %2, Fehler gegen die exakte Lösung</translation>
    </message>
    <message>
        <source>%1 cells to t = %2, errors against the reference solution</source>
        <translation>%1 Zellen bis t = %2, Fehler gegen die Referenzlösung</translation>
    </message>
    <message>
        <source>Convergence not run: %1</source>
        <translation>Konvergenz nicht ausgeführt: %1</translation>
    </message>
    <message>
        <source>Convergence cancelled.</source>
        <translation>Konvergenz abgebrochen.</translation>
    </message>
    <message>
        <source>Orders from the grids of %1 cells</source>
        <translation>Ordnungen aus den Gittern mit %1 Zellen</translation>
    </message>
    <message>
        <source>The exact solution is what the continuous string does: its initial shape splits into two waves that run apart, reflect upside down at the fixed ends and meet again after one period. The schemes step the string&apos;s cells in time instead; the Courant factor sets how far a wave may travel in one step, as a fraction of a cell (c Dt / h). Where the density varies there is no exact solution, and a reference solved on a much finer grid stands in for it.</source>
        <translation>Die exakte Lösung ist das, was die kontinuierliche Saite tut: Ihre Anfangsform teilt sich in zwei Wellen, die auseinanderlaufen, an den festen Enden umgekehrt reflektiert werden und sich nach einer Periode wieder treffen. Die Schemata führen stattdessen die Zellen der Saite schrittweise durch die Zeit; der Courant-Faktor legt fest, wie weit eine Welle in einem Schritt laufen darf, als Bruchteil einer Zelle (c Dt / h). Wo sich die Dichte ändert, gibt es keine exakte Lösung, und eine auf einem viel feineren Gitter berechnete Referenz tritt an ihre Stelle.</translation>
    </message>
    <message>
        <source>The run is long: the charts and the table show every %1th snapshot (and the end of the first period and of the run), so the error at the end is the error at the run&apos;s last time, and the largest error is that of the times shown.</source>
        <translation>Der Lauf ist lang: Die Diagramme und die Tabelle zeigen jede %1. Momentaufnahme (und das Ende der ersten Periode und des Laufs), daher ist der Fehler am Ende der Fehler zur letzten Zeit des Laufs, und der größte Fehler ist der der gezeigten Zeiten.</translation>
    </message>
    <message>
        <source>Truth: %1</source>
        <translation>Vergleichslösung: %1</translation>
    </message>
    <message>
        <source>The energy drift of a scheme is its balance: the energy&apos;s change less the driver&apos;s work, plus what left through an open end and what damping took, relative to the energy at the start. The truth&apos;s drift is the change of its own energy.</source>
        <translation>Die Energiedrift eines Schemas ist seine Bilanz: die Änderung der Energie abzüglich der Arbeit des Antriebs, plus was durch ein offenes Ende hinausging und was die Dämpfung nahm, bezogen auf die Energie zu Beginn. Die Drift der Vergleichslösung ist die Änderung ihrer eigenen Energie.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)|*.svg</source>
        <translation>SVG-Bild (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>Export Chart as SVG</source>
        <translation>Diagramm als SVG exportieren</translation>
    </message>
    <message>
        <source>PNG Image (*.png)|*.png</source>
        <translation>PNG-Bild (*.png)|*.png</translation>
    </message>
    <message>
        <source>Export Chart as PNG</source>
        <translation>Diagramm als PNG exportieren</translation>
    </message>
    <message>
        <source>Chart saved to %1</source>
        <translation>Diagramm gespeichert in %1</translation>
    </message>
    <message>
        <source>Export Table as CSV</source>
        <translation>Tabelle als CSV exportieren</translation>
    </message>
    <message>
        <source>Table saved to %1</source>
        <translation>Tabelle gespeichert in %1</translation>
    </message>
    <message>
        <source>Export Series as CSV</source>
        <translation>Reihen als CSV exportieren</translation>
    </message>
    <message>
        <source>Series saved to %1</source>
        <translation>Reihen gespeichert in %1</translation>
    </message>
    <message>
        <source>t = %1</source>
        <extracomment>The time shown by the slider; t is the time of the wave equation</extracomment>
        <translation>t = %1</translation>
    </message>
</context>
<context>
    <name>tonvale::ModeEditor</name>
    <message>
        <source>Modes</source>
        <translation>Moden</translation>
    </message>
    <message>
        <source>Mode editor</source>
        <translation>Moden-Editor</translation>
    </message>
    <message>
        <source>Modes of the string</source>
        <translation>Moden der Saite</translation>
    </message>
    <message>
        <source>The start shape as a sum of the string&apos;s modes: each mode&apos;s amplitude and its phase in degrees (0: displacement only, 90: velocity only). Empty cells are 0</source>
        <translation>Die Anfangsform als Summe der Moden der Saite: die Amplitude jeder Mode und ihre Phase in Grad (0: nur Auslenkung, 90: nur Geschwindigkeit). Leere Zellen sind 0</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Phase (°)</source>
        <translation>Phase (°)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>How far the mode moves the string, from -1 to 1</source>
        <translation>Wie weit die Mode die Saite auslenkt, von -1 bis 1</translation>
    </message>
    <message>
        <source>The mode&apos;s frequency on a uniform string of the present ends and tension</source>
        <translation>Die Frequenz der Mode auf einer gleichförmigen Saite mit den aktuellen Enden und der aktuellen Spannung</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>Apply modes</source>
        <translation>Moden anwenden</translation>
    </message>
    <message>
        <source>Makes the sum of the modes the string&apos;s start shape, every cell selected with its displacement and velocity (before Begin only; Edit ▸ Undo takes it back)</source>
        <translation>Macht die Summe der Moden zur Anfangsform der Saite, jede Zelle gewählt mit ihrer Auslenkung und Geschwindigkeit (nur vor Start; Bearbeiten ▸ Rückgängig nimmt es zurück)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Clear modes</source>
        <translation>Moden leeren</translation>
    </message>
    <message>
        <source>Empties the amplitudes and phases of the table; the string stays</source>
        <translation>Leert die Amplituden und Phasen der Tabelle; die Saite bleibt</translation>
    </message>
    <message>
        <source>c = √(T/ρ) = %1.</source>
        <translation>c = √(T/ρ) = %1.</translation>
    </message>
    <message>
        <source>Both ends held: mode n is sin(nπx), f = n c/2.</source>
        <translation>Beide Enden gehalten: Mode n ist sin(nπx), f = n c/2.</translation>
    </message>
    <message>
        <source>Both ends free: mode n is cos(nπx), f = n c/2.</source>
        <translation>Beide Enden frei: Mode n ist cos(nπx), f = n c/2.</translation>
    </message>
    <message>
        <source>Left end held, right end free: mode n is sin((2n−1)πx/2), f = (2n−1) c/4.</source>
        <translation>Linkes Ende gehalten, rechtes Ende frei: Mode n ist sin((2n−1)πx/2), f = (2n−1) c/4.</translation>
    </message>
    <message>
        <source>Left end free, right end held: mode n is cos((2n−1)πx/2), f = (2n−1) c/4.</source>
        <translation>Linkes Ende frei, rechtes Ende gehalten: Mode n ist cos((2n−1)πx/2), f = (2n−1) c/4.</translation>
    </message>
    <message>
        <source>The mode moves as a cos(2πft − phase): at the start its displacement is a cos(phase) and its velocity 2πf a sin(phase)</source>
        <translation>Die Mode bewegt sich wie a cos(2πft − Phase): Zu Beginn ist ihre Auslenkung a cos(Phase) und ihre Geschwindigkeit 2πf a sin(Phase)</translation>
    </message>
</context>
<context>
    <name>tonvale::ProbeChartPanel</name>
    <message>
        <source>Probe Chart</source>
        <translation>Sondendiagramm</translation>
    </message>
    <message>
        <source>Probe chart panel</source>
        <translation>Bereich Sondendiagramm</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>displacement y</source>
        <translation>Auslenkung y</translation>
    </message>
    <message>
        <source>velocity v</source>
        <translation>Geschwindigkeit v</translation>
    </message>
    <message>
        <source>y at the probe</source>
        <translation>y an der Sonde</translation>
    </message>
    <message>
        <source>v at the probe</source>
        <translation>v an der Sonde</translation>
    </message>
    <message>
        <source>y at the second probe</source>
        <translation>y an der zweiten Sonde</translation>
    </message>
    <message>
        <source>v at the second probe</source>
        <translation>v an der zweiten Sonde</translation>
    </message>
    <message>
        <source>Probe chart</source>
        <translation>Sondendiagramm</translation>
    </message>
    <message>
        <source>The displacement at the probe cell over the last few periods of the string&apos;s fundamental, as the run goes on</source>
        <translation>Die Auslenkung an der Sondenzelle über die letzten Perioden der Grundschwingung der Saite, während der Lauf fortschreitet</translation>
    </message>
    <message>
        <source>Probe cell</source>
        <translation>Sondenzelle</translation>
    </message>
    <message>
        <source>The cell the probe records; choose it in the Experiment panel</source>
        <translation>Die Zelle, die die Sonde aufzeichnet; wählen Sie sie im Experimentfenster</translation>
    </message>
    <message>
        <source>Show &amp;velocity v(t)</source>
        <translation>&amp;Geschwindigkeit v(t) zeigen</translation>
    </message>
    <message>
        <source>Show velocity</source>
        <translation>Geschwindigkeit zeigen</translation>
    </message>
    <message>
        <source>Draws the velocity at the probe cell too, on the scale at the right</source>
        <translation>Zeichnet auch die Geschwindigkeit an der Sondenzelle, auf der Skala rechts</translation>
    </message>
    <message>
        <source>Second probe cell</source>
        <translation>Zweite Sondenzelle</translation>
    </message>
    <message>
        <source>A second cell whose displacement is drawn too, from the next step on; none draws only the probe cell</source>
        <translation>Eine zweite Zelle, deren Auslenkung ab dem nächsten Schritt auch gezeichnet wird; keine zeichnet nur die Sondenzelle</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Strongest frequencies</source>
        <translation>Stärkste Frequenzen</translation>
    </message>
    <message>
        <source>The strongest frequencies of the probe&apos;s record (a windowed Fourier transform, each peak refined), each beside the nearest mode&apos;s frequency on the continuous string and, for few cells, on the grid&apos;s loaded string</source>
        <translation>Die stärksten Frequenzen der Aufzeichnung der Sonde (eine gefensterte Fourier-Transformation, jede Spitze verfeinert), jeweils neben der Frequenz der nächstliegenden Mode der kontinuierlichen Saite und, bei wenigen Zellen, der belasteten Saite des Gitters</translation>
    </message>
    <message>
        <source>measured f</source>
        <translation>gemessene f</translation>
    </message>
    <message>
        <source>mode n</source>
        <translation>Mode n</translation>
    </message>
    <message>
        <source>theory</source>
        <translation>Theorie</translation>
    </message>
    <message>
        <source>off by</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>loaded string</source>
        <translation>belastete Saite</translation>
    </message>
    <message>
        <source>Pulse speed</source>
        <translation>Pulsgeschwindigkeit</translation>
    </message>
    <message>
        <source>The time a pulse takes from the probe to the second probe (each probe&apos;s first arrival), and the speed it gives, beside the wave speed √(T/ρ) of the string</source>
        <translation>Die Zeit, die ein Puls von der Sonde zur zweiten Sonde braucht (erste Ankunft an jeder Sonde), und die Geschwindigkeit, die sich daraus ergibt, neben der Wellengeschwindigkeit √(T/ρ) der Saite</translation>
    </message>
    <message>
        <source>Decay rate</source>
        <translation>Abklingrate</translation>
    </message>
    <message>
        <source>The decay rate r of the swing&apos;s envelope, y ~ e^(-rt), measured over pieces one fundamental period long, beside b/2 of the damping</source>
        <translation>Die Abklingrate r der Hüllkurve der Schwingung, y ~ e^(-rt), gemessen über Stücke von einer Grundperiode Länge, neben b/2 der Dämpfung</translation>
    </message>
    <message>
        <source>Save Record as &amp;CSV…</source>
        <translation>Aufzeichnung als &amp;CSV speichern…</translation>
    </message>
    <message>
        <source>Save record as CSV</source>
        <translation>Aufzeichnung als CSV speichern</translation>
    </message>
    <message>
        <source>Saves every step the probe recorded: step, time, displacement, velocity</source>
        <translation>Speichert jeden Schritt, den die Sonde aufgezeichnet hat: Schritt, Zeit, Auslenkung, Geschwindigkeit</translation>
    </message>
    <message>
        <source>Save Chart as P&amp;NG…</source>
        <translation>Diagramm als P&amp;NG speichern…</translation>
    </message>
    <message>
        <source>Save chart as PNG</source>
        <translation>Diagramm als PNG speichern</translation>
    </message>
    <message>
        <source>Saves the chart as it is shown, as a PNG image</source>
        <translation>Speichert das Diagramm so, wie es gezeigt wird, als PNG-Bild</translation>
    </message>
    <message>
        <source>Save Chart as &amp;SVG…</source>
        <translation>Diagramm als &amp;SVG speichern…</translation>
    </message>
    <message>
        <source>Save chart as SVG</source>
        <translation>Diagramm als SVG speichern</translation>
    </message>
    <message>
        <source>Saves the chart as it is shown, as an SVG drawing</source>
        <translation>Speichert das Diagramm so, wie es gezeigt wird, als SVG-Zeichnung</translation>
    </message>
    <message>
        <source>Second p&amp;robe cell:</source>
        <translation>&amp;Zweite Sondenzelle:</translation>
    </message>
    <message>
        <source>What the record tells</source>
        <translation>Was die Aufzeichnung zeigt</translation>
    </message>
    <message>
        <source>Strongest frequencies:</source>
        <translation>Stärkste Frequenzen:</translation>
    </message>
    <message>
        <source>Pulse from probe to second probe:</source>
        <translation>Puls von Sonde zu zweiter Sonde:</translation>
    </message>
    <message>
        <source>Decay rate of the swing:</source>
        <translation>Abklingrate der Schwingung:</translation>
    </message>
    <message>
        <source>&amp;Probe Chart</source>
        <translation>&amp;Sondendiagramm</translation>
    </message>
    <message>
        <source>Probe at cell %1 of %2 (x = %3)</source>
        <translation>Sonde in Zelle %1 von %2 (x = %3)</translation>
    </message>
    <message>
        <source>; second probe at cell %1 (x = %2)</source>
        <translation>; zweite Sonde in Zelle %1 (x = %2)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>– (choose a second probe cell)</source>
        <translation>– (wählen Sie eine zweite Sondenzelle)</translation>
    </message>
    <message>
        <source>%1 from cell %2 to cell %3: speed %4 (theory √(T/ρ) = %5)</source>
        <translation>%1 von Zelle %2 bis Zelle %3: Geschwindigkeit %4 (Theorie √(T/ρ) = %5)</translation>
    </message>
    <message>
        <source>– (no pulse seen at both probes; theory √(T/ρ) = %1)</source>
        <translation>– (kein Puls an beiden Sonden gesehen; Theorie √(T/ρ) = %1)</translation>
    </message>
    <message>
        <source>%1 per unit of time (theory b/2 = %2)</source>
        <translation>%1 pro Zeiteinheit (Theorie b/2 = %2)</translation>
    </message>
    <message>
        <source>– (fewer than 3 periods recorded; theory b/2 = %1)</source>
        <translation>– (weniger als 3 Perioden aufgezeichnet; Theorie b/2 = %1)</translation>
    </message>
    <message>
        <source>Export Probe Record as CSV</source>
        <translation>Aufzeichnung der Sonde als CSV exportieren</translation>
    </message>
    <message>
        <source>Probe record saved to %1</source>
        <translation>Aufzeichnung der Sonde gespeichert in %1</translation>
    </message>
    <message>
        <source>Export Probe Chart as PNG</source>
        <translation>Sondendiagramm als PNG exportieren</translation>
    </message>
    <message>
        <source>Chart saved to %1</source>
        <translation>Diagramm gespeichert in %1</translation>
    </message>
    <message>
        <source>Export Probe Chart as SVG</source>
        <translation>Sondendiagramm als SVG exportieren</translation>
    </message>
</context>
<context>
    <name>tonvale::SoundMenus</name>
    <message>
        <source>Save &amp;Sound as WAV…</source>
        <translation>&amp;Klang als WAV speichern…</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Anhören</translation>
    </message>
    <message>
        <source>&amp;Probe</source>
        <translation>&amp;Sonde</translation>
    </message>
    <message>
        <source>&amp;Modes</source>
        <translation>&amp;Moden</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>St&amp;opp</translation>
    </message>
    <message>
        <source>P&amp;itch</source>
        <translation>&amp;Tonhöhe</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>&amp;Dauer</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>No audio device: the sound cannot be played here; File &gt; Save Sound as WAV… saves it.</source>
        <translation>Kein Audiogerät: Der Klang kann hier nicht abgespielt werden; Datei &gt; Klang als WAV speichern… speichert ihn.</translation>
    </message>
    <message>
        <source>The audio device %1 does not play 16-bit sound at 44.1 kHz.</source>
        <translation>Das Audiogerät %1 spielt keinen 16-Bit-Klang mit 44.1 kHz.</translation>
    </message>
    <message>
        <source>the modes&apos; sound, c/2L at %1 Hz, %2 s</source>
        <extracomment>The sound told in the status line; c/2L is the fundamental of the string, played at %1 Hz</extracomment>
        <translation>Klang der Moden, c/2L bei %1 Hz, %2 s</translation>
    </message>
    <message>
        <source>the probe&apos;s sound, c/2L at %1 Hz, %2 s</source>
        <translation>Klang der Sonde, c/2L bei %1 Hz, %2 s</translation>
    </message>
    <message>
        <source>Making %1…</source>
        <translation>Erzeugen: %1…</translation>
    </message>
    <message>
        <source>No sound: %1</source>
        <translation>Kein Klang: %1</translation>
    </message>
    <message>
        <source>Playing %1.</source>
        <translation>Abspielen: %1.</translation>
    </message>
    <message>
        <source>Save Sound as WAV</source>
        <translation>Klang als WAV speichern</translation>
    </message>
    <message>
        <source>Making the sound for %1</source>
        <translation>Der Klang für %1 wird erzeugt</translation>
    </message>
    <message>
        <source>No sound to save: %1</source>
        <translation>Kein Klang zu speichern: %1</translation>
    </message>
    <message>
        <source>Sound saved to %1 (%2)</source>
        <translation>Klang gespeichert in %1 (%2)</translation>
    </message>
</context>
</TS>
