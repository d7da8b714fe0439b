<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Accessibility</name>
    <message>
        <source>Displacement plot, lower limit</source>
        <translation>Graphe du déplacement, limite inférieure</translation>
    </message>
    <message>
        <source>Displacement plot, upper limit</source>
        <translation>Graphe du déplacement, limite supérieure</translation>
    </message>
    <message>
        <source>Density plot, lower limit</source>
        <translation>Graphe de la masse linéique, limite inférieure</translation>
    </message>
    <message>
        <source>Density plot, upper limit</source>
        <translation>Graphe de la masse linéique, limite supérieure</translation>
    </message>
    <message>
        <source>Velocity plot, lower limit</source>
        <translation>Graphe de la vitesse, limite inférieure</translation>
    </message>
    <message>
        <source>Velocity plot, upper limit</source>
        <translation>Graphe de la vitesse, limite supérieure</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Selected cell</source>
        <translation>Cellule sélectionnée</translation>
    </message>
    <message>
        <source>Displacement of the selected cell</source>
        <translation>Déplacement de la cellule sélectionnée</translation>
    </message>
    <message>
        <source>Density of the selected cell</source>
        <translation>Masse linéique de la cellule sélectionnée</translation>
    </message>
    <message>
        <source>Velocity of the selected cell</source>
        <translation>Vitesse de la cellule sélectionnée</translation>
    </message>
    <message>
        <source>Stored state</source>
        <translation>Instantané</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Displacement, %1 cells, from %2 to %3; cell %4 selected</source>
        <translation>Déplacement, %1 cellules, de %2 à %3 ; cellule %4 sélectionnée</translation>
    </message>
    <message>
        <source>Density, %1 cells, from %2 to %3; cell %4 selected</source>
        <translation>Masse linéique, %1 cellules, de %2 à %3 ; cellule %4 sélectionnée</translation>
    </message>
    <message>
        <source>Velocity, %1 cells, from %2 to %3; cell %4 selected</source>
        <translation>Vitesse, %1 cellules, de %2 à %3 ; cellule %4 sélectionnée</translation>
    </message>
    <message>
        <source>Displacement in space and time, grayscale, %1 cells, %2 snapshot stored</source>
        <translation>Déplacement dans l&apos;espace et le temps, niveaux de gris, %1 cellules, %2 instantané stocké</translation>
    </message>
    <message>
        <source>Displacement in space and time, grayscale, %1 cells, %2 snapshots stored</source>
        <translation>Déplacement dans l&apos;espace et le temps, niveaux de gris, %1 cellules, %2 instantanés stockés</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Exact solution of the wave equation for this uniform string, from its initial profiles joined by straight lines between the cells.</source>
        <translation>Solution exacte de l&apos;équation d&apos;onde pour cette corde uniforme, à partir de ses profils initiaux reliés par des segments de droite entre les cellules.</translation>
    </message>
    <message>
        <source>Reference: no exact solution exists for a string whose density varies. This one solves the same set-up on a much finer grid by a fourth-order method. Like the five schemes it solves velocity change = d/dx (c^2 dY/dx); the physical string obeys Rho Y_tt = d/dx (T dY/dx), which differs where the density varies. The energy shown is the physical one, so its drift shows that difference too.</source>
        <translation>Référence : il n&apos;existe pas de solution exacte pour une corde dont la masse linéique varie. Celle-ci résout la même configuration sur une grille bien plus fine par une méthode d&apos;ordre quatre. Comme les cinq schémas, elle résout variation de vitesse = d/dx (c^2 dY/dx) ; la corde physique obéit à Rho Y_tt = d/dx (T dY/dx), ce qui diffère là où la masse linéique varie. L&apos;énergie affichée est l&apos;énergie physique : sa dérive montre donc aussi cette différence.</translation>
    </message>
    <message>
        <source>the grid size is outside 1..5001</source>
        <translation>la taille de la grille est hors de 1..5001</translation>
    </message>
    <message>
        <source>the Courant factor is outside 0.05..1.5</source>
        <translation>le facteur de Courant est hors de 0.05..1.5</translation>
    </message>
    <message>
        <source>the end time is not a positive number</source>
        <translation>le temps de fin n&apos;est pas un nombre positif</translation>
    </message>
    <message>
        <source>the snapshot interval is not positive</source>
        <translation>l&apos;intervalle entre les instantanés n&apos;est pas positif</translation>
    </message>
    <message>
        <source>a cell has no positive density or wave speed</source>
        <translation>une cellule n&apos;a pas de masse linéique ou de célérité positive</translation>
    </message>
    <message>
        <source>not known</source>
        <extracomment>The error of a run where it stopped, when it could not be measured.</extracomment>
        <translation>inconnue</translation>
    </message>
    <message>
        <source>infinite</source>
        <extracomment>The error of a run whose values became infinite.</extracomment>
        <translation>infinie</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Between the last two numbers of a list of schemes: &quot;1, 3 and 5&quot;.</extracomment>
        <translation> et </translation>
    </message>
    <message>
        <source>stable</source>
        <extracomment>A scheme&apos;s verdict in the lab&apos;s table.</extracomment>
        <translation>stable</translation>
    </message>
    <message>
        <source>unstable, x%1 per step</source>
        <translation>instable, x%1 par pas</translation>
    </message>
    <message>
        <source>, blew up at t = %1</source>
        <translation>, a divergé à t = %1</translation>
    </message>
    <message>
        <source> (error then %1)</source>
        <translation> (erreur alors de %1)</translation>
    </message>
    <message>
        <source>Cancelled: no scheme finished, so none is shown.</source>
        <translation>Annulé : aucun schéma n&apos;a terminé, aucun n&apos;est donc affiché.</translation>
    </message>
    <message>
        <source>Cancelled: scheme %1 did not finish and is not shown</source>
        <translation>Annulé : le schéma %1 n&apos;a pas terminé et n&apos;est pas affiché</translation>
    </message>
    <message>
        <source>Cancelled: schemes %1 did not finish and are not shown</source>
        <translation>Annulé : les schémas %1 n&apos;ont pas terminé et ne sont pas affichés</translation>
    </message>
    <message>
        <source>Cancelled: every scheme finished</source>
        <translation>Annulé : tous les schémas ont terminé</translation>
    </message>
    <message>
        <source>; the exact solution was not worked out, so the errors are not known</source>
        <translation> ; la solution exacte n&apos;a pas été calculée, les erreurs ne sont donc pas connues</translation>
    </message>
    <message>
        <source>; the reference solution was not worked out, so the errors are not known</source>
        <translation> ; la solution de référence n&apos;a pas été calculée, les erreurs ne sont donc pas connues</translation>
    </message>
    <message>
        <source>Scheme %1 was cancelled before it finished.</source>
        <translation>Le schéma %1 a été annulé avant d&apos;avoir terminé.</translation>
    </message>
    <message>
        <source>Scheme %1 was not run.</source>
        <translation>Le schéma %1 n&apos;a pas été lancé.</translation>
    </message>
    <message>
        <source>Scheme %1 is unstable at Courant number %2</source>
        <translation>Le schéma %1 est instable au nombre de Courant %2</translation>
    </message>
    <message>
        <source>: waves %1 cells long grow x%2 per step</source>
        <translation> : les ondes de %1 cellules de long croissent de x%2 par pas</translation>
    </message>
    <message>
        <source>; the run blew up at t = %1</source>
        <translation> ; la simulation a divergé à t = %1</translation>
    </message>
    <message>
        <source>, before its first recorded time, with an error of %1 then</source>
        <translation>, avant son premier instant enregistré, avec alors une erreur de %1</translation>
    </message>
    <message>
        <source>fell %1 %</source>
        <extracomment>How an energy changed, in percent: &quot;fell 1.2 %&quot;.</extracomment>
        <translation>a baissé de %1 %</translation>
    </message>
    <message>
        <source>rose %1 %</source>
        <translation>a augmenté de %1 %</translation>
    </message>
    <message>
        <source>, where the reference&apos;s %1</source>
        <translation>, alors que celle de la référence %1</translation>
    </message>
    <message>
        <source>Scheme %1 is dissipative: a wave four cells long keeps %2 of its amplitude per step and travels at %3 of the true speed; the energy balance %4 by t = %5%6.</source>
        <translation>Le schéma %1 est dissipatif : une onde de quatre cellules de long garde %2 de son amplitude à chaque pas et se propage à %3 de la vraie vitesse ; le bilan d&apos;énergie %4 jusqu&apos;à t = %5%6.</translation>
    </message>
    <message>
        <source>Scheme %1 is dissipative: a wave four cells long keeps %2 of its amplitude per step and travels at %3 of the true speed; the energy %4 by t = %5%6.</source>
        <translation>Le schéma %1 est dissipatif : une onde de quatre cellules de long garde %2 de son amplitude à chaque pas et se propage à %3 de la vraie vitesse ; l&apos;énergie %4 jusqu&apos;à t = %5%6.</translation>
    </message>
    <message>
        <source> as the reference does (the energy %1 by t = %2%3)</source>
        <translation> comme la référence (l&apos;énergie %1 jusqu&apos;à t = %2%3)</translation>
    </message>
    <message>
        <source> (its balance %1 % by t = %2)</source>
        <translation> (son bilan : %1 % jusqu&apos;à t = %2)</translation>
    </message>
    <message>
        <source> (%1 % by t = %2)</source>
        <translation> (à %1 % près jusqu&apos;à t = %2)</translation>
    </message>
    <message>
        <source>Scheme %1 is dispersive: it keeps the energy%2 but a wave four cells long travels at %3 of the true speed, so a sharp pluck trails ripples.</source>
        <translation>Le schéma %1 est dispersif : il conserve l&apos;énergie%2, mais une onde de quatre cellules de long se propage à %3 de la vraie vitesse, si bien qu&apos;une corde pincée en pointe traîne des ondulations.</translation>
    </message>
    <message>
        <source>Scheme %1 has no Courant limit in theory: some wave grows at every Courant number, however small (it ran at %2).</source>
        <translation>Le schéma %1 n&apos;a pas de limite de Courant en théorie : une onde croît à tout nombre de Courant, si petit soit-il (il a tourné à %2).</translation>
    </message>
    <message>
        <source>Scheme %1 is stable in theory up to Courant number %2 (it ran at %3).</source>
        <translation>Le schéma %1 est stable en théorie jusqu&apos;au nombre de Courant %2 (il a tourné à %3).</translation>
    </message>
    <message>
        <source> The staggered energy it keeps, 1/2 sum Rho h ((Y&apos; - Y) / Dt)^2 + 1/2 sum T h (dY&apos;/h) (dY/h) over a step from Y to Y&apos;, drifts by %1 by t = %2; its physical energy swings between %3 and %4 with the waves: a fluctuation of the measure, not a gain.</source>
        <translation> L&apos;énergie décalée qu&apos;il conserve, 1/2 sum Rho h ((Y&apos; - Y) / Dt)^2 + 1/2 sum T h (dY&apos;/h) (dY/h) sur un pas de Y à Y&apos;, dérive de %1 jusqu&apos;à t = %2 ; son énergie physique oscille entre %3 et %4 au gré des ondes : c&apos;est une fluctuation de la mesure, pas un gain.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>The maximum density value for the y-axis is shown here.</source>
        <translation>La valeur maximale de la masse linéique sur l&apos;axe des y est affichée ici.</translation>
    </message>
    <message>
        <source>The minimum density value for the y-axis is shown here.</source>
        <translation>La valeur minimale de la masse linéique sur l&apos;axe des y est affichée ici.</translation>
    </message>
    <message>
        <source>The maximum velocity value for the y-axis is shown here.</source>
        <translation>La valeur maximale de la vitesse sur l&apos;axe des y est affichée ici.</translation>
    </message>
    <message>
        <source>The minimum velocity value for the y-axis is shown here.</source>
        <translation>La valeur minimale de la vitesse sur l&apos;axe des y est affichée ici.</translation>
    </message>
    <message>
        <source>The maximum transverse displacement value for the y-axis is shown here.</source>
        <translation>La valeur maximale du déplacement transversal sur l&apos;axe des y est affichée ici.</translation>
    </message>
    <message>
        <source>The minimum transverse displacement value for the y-axis is shown here.</source>
        <translation>La valeur minimale du déplacement transversal sur l&apos;axe des y est affichée ici.</translation>
    </message>
    <message>
        <source>The time corresponding to the plots presently displayed appears in this window.</source>
        <translation>Le temps correspondant aux graphes actuellement affichés apparaît dans cette fenêtre.</translation>
    </message>
    <message>
        <source>Enter the displacement of the selected grid cell here.</source>
        <translation>Entrez ici le déplacement de la cellule sélectionnée.</translation>
    </message>
    <message>
        <source>Enter the density (mass per unit length) of the selected grid cell here.</source>
        <translation>Entrez ici la masse linéique (masse par unité de longueur) de la cellule sélectionnée.</translation>
    </message>
    <message>
        <source>Enter the velocity of the selected grid cell here.</source>
        <translation>Entrez ici la vitesse de la cellule sélectionnée.</translation>
    </message>
    <message>
        <source>The displacement distribution in space-time appears in this window.</source>
        <translation>La distribution du déplacement dans l&apos;espace-temps apparaît dans cette fenêtre.</translation>
    </message>
    <message>
        <source>Press to begin the calculation (from the beginning).</source>
        <translation>Appuyez pour lancer le calcul (depuis le début).</translation>
    </message>
    <message>
        <source>Click on this button to print out htis form.</source>
        <translation>Cliquez sur ce bouton pour imprimer cette fenêtre.</translation>
    </message>
    <message>
        <source>Press to stop the calculation and prepare to begin it again.</source>
        <translation>Appuyez pour arrêter le calcul et préparer un nouveau départ.</translation>
    </message>
    <message>
        <source>Press to continue the vibration calculation</source>
        <translation>Appuyez pour reprendre le calcul de la vibration.</translation>
    </message>
    <message>
        <source>Press to pause the vibration calculation</source>
        <translation>Appuyez pour mettre en pause le calcul de la vibration.</translation>
    </message>
    <message>
        <source>Enter the number of milliseconds per time step for this run</source>
        <translation>Entrez le nombre de millisecondes par pas de temps pour cette simulation.</translation>
    </message>
    <message>
        <source>Enter the number of fundamental periods of vibration for this run</source>
        <translation>Entrez le nombre de périodes fondamentales de vibration pour cette simulation.</translation>
    </message>
    <message>
        <source>Enter the number of snap shots desired per fundamental period of vibration</source>
        <translation>Entrez le nombre d&apos;instantanés voulus par période fondamentale de vibration.</translation>
    </message>
    <message>
        <source>Click here to write plotting data to a disk file (which you will specify).</source>
        <translation>Cliquez ici pour écrire les données des tracés dans un fichier (que vous choisirez).</translation>
    </message>
    <message>
        <source>Click here to write problem set up to a disk file (which you will specify).</source>
        <translation>Cliquez ici pour écrire la configuration du problème dans un fichier (que vous choisirez).</translation>
    </message>
    <message>
        <source>Click here to read problem set up from a disk file (which you will specify).</source>
        <translation>Cliquez ici pour lire la configuration du problème depuis un fichier (que vous choisirez).</translation>
    </message>
    <message>
        <source>The plot of the density distribution along the string appears in this window.</source>
        <translation>Le graphe de la distribution de la masse linéique le long de la corde apparaît dans cette fenêtre.</translation>
    </message>
    <message>
        <source>The number of the difference scheme to be used for the computation is entered here.</source>
        <translation>Le numéro du schéma aux différences à utiliser pour le calcul s&apos;entre ici.</translation>
    </message>
    <message>
        <source>Click here to be prompted for your name and a title for this experiment.</source>
        <translation>Cliquez ici pour indiquer votre nom et un titre pour cette expérience.</translation>
    </message>
    <message>
        <source>Click here to set up initial conditions for traveling waves.</source>
        <translation>Cliquez ici pour préparer les conditions initiales d&apos;ondes progressives.</translation>
    </message>
    <message>
        <source>The plot of the velocity appears in this window.</source>
        <translation>Le graphe de la vitesse apparaît dans cette fenêtre.</translation>
    </message>
    <message>
        <source>Click here to clear the plotting windows.</source>
        <translation>Cliquez ici pour effacer les fenêtres des graphes.</translation>
    </message>
    <message>
        <source>Click here to display multiple plots at a time.</source>
        <translation>Cliquez ici pour afficher plusieurs tracés à la fois.</translation>
    </message>
    <message>
        <source>Click here to display only a single plot at a time.</source>
        <translation>Cliquez ici pour n&apos;afficher qu&apos;un seul tracé à la fois.</translation>
    </message>
    <message>
        <source>The number of the stored state being displayed is shown here.</source>
        <translation>Le numéro de l&apos;instantané affiché est indiqué ici.</translation>
    </message>
    <message>
        <source>The plot of the transverse displacement of the string appears in this window.</source>
        <translation>Le graphe du déplacement transversal de la corde apparaît dans cette fenêtre.</translation>
    </message>
    <message>
        <source>Press to deselect all grid cells but the first and the last.</source>
        <translation>Appuyez pour désélectionner toutes les cellules sauf la première et la dernière.</translation>
    </message>
    <message>
        <source>Press to deselect the present grid cell</source>
        <translation>Appuyez pour désélectionner la cellule actuelle.</translation>
    </message>
    <message>
        <source>Press to select a new grid cell</source>
        <translation>Appuyez pour sélectionner une nouvelle cellule.</translation>
    </message>
    <message>
        <source>Enter the number of the selected grid cell</source>
        <translation>Entrez le numéro de la cellule sélectionnée.</translation>
    </message>
    <message>
        <source>enter the number of grid cells here</source>
        <translation>Entrez ici le nombre de cellules de la grille.</translation>
    </message>
    <message>
        <source>The grayscale plot above shows the space-time distribution of the displacement.</source>
        <translation>Le graphe en niveaux de gris ci-dessus montre la distribution du déplacement dans l&apos;espace-temps.</translation>
    </message>
    <message>
        <source>The plot above shows the density distribution along the string.</source>
        <translation>Le graphe ci-dessus montre la distribution de la masse linéique le long de la corde.</translation>
    </message>
    <message>
        <source>The plot above shows the velocity distribution.</source>
        <translation>Le graphe ci-dessus montre la distribution de la vitesse.</translation>
    </message>
    <message>
        <source>The above plot shows the transverse displacement of the string.</source>
        <translation>Le graphe ci-dessus montre le déplacement transversal de la corde.</translation>
    </message>
    <message>
        <source>The value displayed is the transverse displacement of the selected grid cell</source>
        <translation>La valeur affichée est le déplacement transversal de la cellule sélectionnée.</translation>
    </message>
    <message>
        <source>The value displayed is the density (mass per unit length) in the selected grid cell.</source>
        <translation>La valeur affichée est la masse linéique (masse par unité de longueur) de la cellule sélectionnée.</translation>
    </message>
    <message>
        <source>The value displayed is the velocity in the selected grid cell</source>
        <translation>La valeur affichée est la vitesse de la cellule sélectionnée.</translation>
    </message>
    <message>
        <source>The number of the difference scheme to be used for the computation appears in the box below.</source>
        <translation>Le numéro du schéma aux différences utilisé pour le calcul apparaît dans la case ci-dessous.</translation>
    </message>
    <message>
        <source>The stored state corresponding to the dump number in the box below is now displayed.</source>
        <translation>L&apos;instantané correspondant au numéro dans la case ci-dessous est maintenant affiché.</translation>
    </message>
    <message>
        <source>The value displayed at the left is the number of the selected grid cell</source>
        <translation>La valeur affichée à gauche est le numéro de la cellule sélectionnée.</translation>
    </message>
    <message>
        <source>The number of mass points may not exceed 5000</source>
        <translation>Le nombre de masses ne peut pas dépasser 5000.</translation>
    </message>
    <message>
        <source>Lumivex Vibrating String Experiment</source>
        <translation>Expérience de la corde vibrante Lumivex</translation>
    </message>
    <message>
        <source>Begin</source>
        <comment>cmdBegin</comment>
        <translation>Début</translation>
    </message>
    <message>
        <source>PRNT</source>
        <comment>cmdPrint</comment>
        <translation>IMPR</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>cmdRestart</comment>
        <translation>À zéro</translation>
    </message>
    <message>
        <source>Continue</source>
        <comment>cmdContinue</comment>
        <translation>Reprise</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>cmdPause</comment>
        <translation>Pause</translation>
    </message>
    <message>
        <source> Write Plotfile</source>
        <comment>cmdWritePlotFile</comment>
        <translation> Écrire tracés</translation>
    </message>
    <message>
        <source> Write Setup</source>
        <comment>cmdWriteSetUp</comment>
        <translation> Écrire conf.</translation>
    </message>
    <message>
        <source> Read Setup</source>
        <comment>cmdReadSetUp</comment>
        <translation> Lire conf.</translation>
    </message>
    <message>
        <source> Get Title</source>
        <comment>cmdGetTitle</comment>
        <translation> Titre</translation>
    </message>
    <message>
        <source>Wave</source>
        <comment>cmdTravelingWave</comment>
        <translation>Onde</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>cmdClearPlots</comment>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Multi</source>
        <comment>cmdMultiplePlots</comment>
        <translation>Multi</translation>
    </message>
    <message>
        <source>Single</source>
        <comment>cmdSinglePlots</comment>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>cmdReset</comment>
        <translation>Réinit.</translation>
    </message>
    <message>
        <source>Deselect</source>
        <comment>cmdDeselect</comment>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>cmdSelect</comment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source> Density Grayscale Space-Time</source>
        <comment>lblDensitySpaceTimePlot</comment>
        <translation> Masse lin. gris espace-temps</translation>
    </message>
    <message>
        <source>Density</source>
        <comment>lblDensityPlot</comment>
        <translation>Masse linéique</translation>
    </message>
    <message>
        <source> Velocity</source>
        <comment>lblVelocityPlot</comment>
        <translation> Vitesse</translation>
    </message>
    <message>
        <source>Displacement</source>
        <comment>lblDisplacementPlot</comment>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Displacement</source>
        <comment>lblDisplacement</comment>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Density</source>
        <comment>lblDensity</comment>
        <translation>Masse lin.</translation>
    </message>
    <message>
        <source>     Velocity</source>
        <comment>lblVelocity</comment>
        <translation>     Vitesse</translation>
    </message>
    <message>
        <source>msec per step</source>
        <comment>lblMSec</comment>
        <translation>ms par pas</translation>
    </message>
    <message>
        <source>Periods to Run</source>
        <comment>lblNPeriods</comment>
        <translation>Nb de périodes</translation>
    </message>
    <message>
        <source>Plots per Period</source>
        <comment>lblNPlotsPerPeriod</comment>
        <translation>Tracés/période</translation>
    </message>
    <message>
        <source>Scheme Number</source>
        <comment>lblSchemeNumber</comment>
        <translation>N° de schéma</translation>
    </message>
    <message>
        <source>Stored  State</source>
        <comment>lblStoredState</comment>
        <translation>État stocké</translation>
    </message>
    <message>
        <source>  M Selected</source>
        <comment>lblMSelected</comment>
        <translation>  M sélect.</translation>
    </message>
    <message>
        <source>N Pt. Masses</source>
        <comment>lblNGridCells</comment>
        <translation>N masses</translation>
    </message>
    <message>
        <source>Your name and your title for this experiment go here.  To provide this information, just click on the &quot;get title&quot; button at the top middle of this form.   Please note that the current problem time is displayed in the box just above this title.</source>
        <comment>lblStudentID</comment>
        <translation>Votre nom et le titre de cette expérience s&apos;affichent ici.  Pour les indiquer, cliquez simplement sur le bouton « Titre » en haut au milieu de cette fenêtre.   Le temps actuel du problème est affiché dans la case juste au-dessus de ce titre.</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>The cell number that you have selected does not lie on the string.  Please select a cell number from 1 to %1.</source>
        <translation>La cellule que vous avez sélectionnée n&apos;est pas sur la corde.  Choisissez une cellule de 1 à %1.</translation>
    </message>
    <message>
        <source>The value of the transverse displacement that you have selected violates the fundamental assumption made by this program that all displacements are small compared to the length of the string (unity).  You are advised to reduce this transverse displacement below the value  0.015  in order to obtain a consistent computation.</source>
        <translation>Le déplacement transversal que vous avez choisi viole l&apos;hypothèse fondamentale de ce programme : tous les déplacements sont petits devant la longueur de la corde (l&apos;unité).  Il vous est conseillé de ramener ce déplacement transversal sous la valeur  0.015  pour obtenir un calcul cohérent.</translation>
    </message>
    <message>
        <source>The density that you have selected is zero, negative or too small.  Please select a density of at least %1.</source>
        <translation>La masse linéique que vous avez choisie est nulle, négative ou trop petite.  Choisissez une masse linéique d&apos;au moins %1.</translation>
    </message>
    <message>
        <source>The displacement and the velocity that you select must be ordinary numbers.</source>
        <translation>Le déplacement et la vitesse que vous choisissez doivent être des nombres ordinaires.</translation>
    </message>
</context>
<context>
    <name>ExactSolution</name>
    <message>
        <source>The exact solution is drawn for a string with both ends fixed and no damping; the Experiment panel has changed that.</source>
        <translation>La solution exacte est tracée pour une corde aux deux extrémités fixes et sans amortissement ; le panneau d&apos;expérience a changé cela.</translation>
    </message>
    <message>
        <source>The exact solution is known only for a string of one density throughout; this string&apos;s density varies.</source>
        <translation>La solution exacte n&apos;est connue que pour une corde de masse linéique uniforme ; la masse linéique de cette corde varie.</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Density step: reflection and transmission</source>
        <translation>Marche de masse linéique : réflexion et transmission</translation>
    </message>
    <message>
        <source>Heavy bead</source>
        <translation>Perle lourde</translation>
    </message>
    <message>
        <source>Travelling pulse</source>
        <translation>Impulsion progressive</translation>
    </message>
    <message>
        <source>Standing wave, mode 3</source>
        <translation>Onde stationnaire, mode 3</translation>
    </message>
    <message>
        <source>String of 7 masses</source>
        <translation>Corde de 7 masses</translation>
    </message>
    <message>
        <source>Pulse reflecting from a free end</source>
        <translation>Réflexion d&apos;une impulsion sur une extrémité libre</translation>
    </message>
    <message>
        <source>Standing wave driven at resonance</source>
        <translation>Onde stationnaire forcée à la résonance</translation>
    </message>
    <message>
        <source>Damped pluck</source>
        <translation>Corde pincée amortie</translation>
    </message>
    <message>
        <source>&quot;Infinite&quot; string: open ends</source>
        <translation>Corde « infinie » : extrémités ouvertes</translation>
    </message>
    <message>
        <source>String at tension 4</source>
        <translation>Corde de tension 4</translation>
    </message>
</context>
<context>
    <name>Experiment</name>
    <message>
        <source>%1 must be a number from %2 to %3</source>
        <translation>%1 doit être un nombre de %2 à %3</translation>
    </message>
    <message>
        <source>%1 must be a number above 0 and at most %2</source>
        <translation>%1 doit être un nombre supérieur à 0 et au plus égal à %2</translation>
    </message>
    <message>
        <source>the drive amplitude</source>
        <translation>l&apos;amplitude de l&apos;excitateur</translation>
    </message>
    <message>
        <source>the drive frequency</source>
        <translation>la fréquence de l&apos;excitateur</translation>
    </message>
    <message>
        <source>the pulse width</source>
        <translation>la durée d&apos;impulsion</translation>
    </message>
    <message>
        <source>the damping</source>
        <translation>l&apos;amortissement</translation>
    </message>
    <message>
        <source>the tension</source>
        <translation>la tension</translation>
    </message>
    <message>
        <source>the right end cannot be driven</source>
        <translation>l&apos;extrémité droite ne peut pas être forcée</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>open</source>
        <translation>ouverte</translation>
    </message>
    <message>
        <source>driven</source>
        <translation>forcée</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fixe</translation>
    </message>
    <message>
        <source>left end driven: pulse %1 lasting %2</source>
        <translation>extrémité gauche forcée : impulsion %1 pendant %2</translation>
    </message>
    <message>
        <source>left end driven: oscillator %1 at %2</source>
        <translation>extrémité gauche forcée : oscillateur %1 à %2</translation>
    </message>
    <message>
        <source>left end %1</source>
        <translation>extrémité gauche %1</translation>
    </message>
    <message>
        <source>right end %1</source>
        <translation>extrémité droite %1</translation>
    </message>
    <message>
        <source>damping %1</source>
        <translation>amortissement %1</translation>
    </message>
    <message>
        <source>tension %1</source>
        <translation>tension %1</translation>
    </message>
    <message>
        <source>physical equation</source>
        <translation>équation physique</translation>
    </message>
</context>
<context>
    <name>Exports</name>
    <message>
        <source>Export Data as CSV</source>
        <translation>Exporter les données en CSV</translation>
    </message>
    <message>
        <source>Writing the snapshots to %1</source>
        <translation>Écriture des instantanés dans %1</translation>
    </message>
    <message>
        <source>Snapshots saved to %1</source>
        <translation>Instantanés enregistrés dans %1</translation>
    </message>
    <message>
        <source>Export Current Profiles as CSV</source>
        <translation>Exporter les profils actuels en CSV</translation>
    </message>
    <message>
        <source>Profiles saved to %1</source>
        <translation>Profils enregistrés dans %1</translation>
    </message>
    <message>
        <source>Export Selected Cells as CSV</source>
        <translation>Exporter les cellules sélectionnées en CSV</translation>
    </message>
    <message>
        <source>Selected cells saved to %1</source>
        <translation>Cellules sélectionnées enregistrées dans %1</translation>
    </message>
    <message>
        <source>The store holds no snapshots: only the header was written.</source>
        <translation>Aucun instantané n&apos;est stocké : seul l&apos;en-tête a été écrit.</translation>
    </message>
    <message>
        <source>Displacement along the string, x from 0 to 1.</source>
        <translation>Déplacement le long de la corde, x de 0 à 1.</translation>
    </message>
    <message>
        <source>Density along the string, x from 0 to 1.</source>
        <translation>Masse linéique le long de la corde, x de 0 à 1.</translation>
    </message>
    <message>
        <source>Velocity along the string, x from 0 to 1.</source>
        <translation>Vitesse le long de la corde, x de 0 à 1.</translation>
    </message>
    <message>
        <source>%1   Scheme %2   N = %3</source>
        <extracomment>Caption of an exported picture: the time, the difference scheme and the number of cells</extracomment>
        <translation>%1   Schéma %2   N = %3</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exporter l&apos;image</translation>
    </message>
    <message>
        <source>Draw the picture at 1, 2 or 4 times the size of the screen:</source>
        <translation>Dessiner l&apos;image à 1, 2 ou 4 fois la taille de l&apos;écran :</translation>
    </message>
    <message>
        <source>The picture can be drawn at 1, 2 or 4 times the size of the screen.</source>
        <translation>L&apos;image peut être dessinée à 1, 2 ou 4 fois la taille de l&apos;écran.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Image enregistrée dans %1</translation>
    </message>
    <message>
        <source>Picture of the window copied to the clipboard</source>
        <translation>Image de la fenêtre copiée dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>PNG Image (*.png)|*.png|SVG Image (*.svg)|*.svg|PDF Document (*.pdf)|*.pdf</source>
        <extracomment>File dialog filters: translate the descriptions only, keep every | and every pattern</extracomment>
        <translation>Image PNG (*.png)|*.png|Image SVG (*.svg)|*.svg|Document PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>PNG Image (*.png)|*.png</source>
        <extracomment>File dialog filter: translate the description only, keep | and the pattern</extracomment>
        <translation>Image PNG (*.png)|*.png</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)|*.svg</source>
        <extracomment>File dialog filter: translate the description only, keep | and the pattern</extracomment>
        <translation>Image SVG (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>WAV Files (*.wav)|*.wav|All Files (*.*)|*.*</source>
        <extracomment>File dialog filters: translate the descriptions only, keep every | and every pattern</extracomment>
        <translation>Fichiers WAV (*.wav)|*.wav|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <extracomment>File dialog filters: translate the descriptions only, keep every | and every pattern</extracomment>
        <translation>Fichiers CSV (*.csv)|*.csv|Tous les fichiers (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the data could not be written</source>
        <translation>les données n&apos;ont pas pu être écrites</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be saved (a clause with no capital).</extracomment>
        <translation>Le fichier %1 n&apos;a pas pu être enregistré : %2.</translation>
    </message>
    <message>
        <source>The file that was there is unchanged.</source>
        <translation>Le fichier qui s&apos;y trouvait n&apos;a pas changé.</translation>
    </message>
    <message>
        <source>No file was written.</source>
        <translation>Aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>You screwed up.   </source>
        <translation>Vous avez fait une erreur.   </translation>
    </message>
    <message>
        <source>This input file will be ignored.</source>
        <translation>Ce fichier d&apos;entrée sera ignoré.</translation>
    </message>
    <message>
        <source>I expected to read the string &apos;%1&apos; but got instead %2</source>
        <translation>J&apos;attendais la chaîne &apos;%1&apos;, mais j&apos;ai lu %2</translation>
    </message>
    <message>
        <source>I expected a grid size of at least 1 but got instead %1</source>
        <translation>J&apos;attendais une taille de grille d&apos;au moins 1, mais j&apos;ai lu %1</translation>
    </message>
    <message>
        <source>I expected a number of selected cells from 0 to %1 but got instead %2</source>
        <translation>J&apos;attendais un nombre de cellules sélectionnées de 0 à %1, mais j&apos;ai lu %2</translation>
    </message>
    <message>
        <source>I expected a cell number from 1 to %1 in line %2 but got instead %3</source>
        <translation>J&apos;attendais un numéro de cellule de 1 à %1 à la ligne %2, mais j&apos;ai lu %3</translation>
    </message>
    <message>
        <source>I expected a density of at least 0.000001 for cell %1 but got instead %2</source>
        <translation>J&apos;attendais une masse linéique d&apos;au moins 0.000001 pour la cellule %1, mais j&apos;ai lu %2</translation>
    </message>
    <message>
        <source>I expected a finite displacement for cell %1 but got instead %2</source>
        <translation>J&apos;attendais un déplacement fini pour la cellule %1, mais j&apos;ai lu %2</translation>
    </message>
    <message>
        <source>I expected a finite velocity for cell %1 but got instead %2</source>
        <translation>J&apos;attendais une vitesse finie pour la cellule %1, mais j&apos;ai lu %2</translation>
    </message>
    <message>
        <source>I could not read line %1 of the Experiment block: %2.</source>
        <extracomment>&quot;Experiment&quot; is the block&apos;s title in the file: keep it as it is.</extracomment>
        <translation>Je n&apos;ai pas pu lire la ligne %1 du bloc Experiment : %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no option</source>
        <translation>&apos;%1&apos; n&apos;est pas une option</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 est donné deux fois</translation>
    </message>
    <message>
        <source>%1 has no value</source>
        <translation>%1 n&apos;a pas de valeur</translation>
    </message>
    <message>
        <source>%1 has more than one value</source>
        <translation>%1 a plus d&apos;une valeur</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <extracomment>%1 is an option of the file, %2 the words it takes (keep them), %3 the text read.</extracomment>
        <translation>%1 doit valoir %2, et non &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 wants a number, not &apos;%2&apos;</source>
        <translation>%1 attend un nombre, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the probe must be a cell from 1 to %1, not &apos;%2&apos;</source>
        <translation>la sonde doit être une cellule de 1 à %1, et non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>I expected to read the string &apos;%1&apos; but the file ended.</source>
        <translation>J&apos;attendais la chaîne &apos;%1&apos;, mais le fichier s&apos;est terminé.</translation>
    </message>
    <message>
        <source>I expected to read the value of &apos;%1&apos; but the file ended.</source>
        <translation>J&apos;attendais la valeur de &apos;%1&apos;, mais le fichier s&apos;est terminé.</translation>
    </message>
    <message>
        <source>I expected to read a number for &apos;%1&apos; but got instead %2</source>
        <translation>J&apos;attendais un nombre pour &apos;%1&apos;, mais j&apos;ai lu %2</translation>
    </message>
    <message>
        <source>I expected to read the null string but the file ended.</source>
        <translation>J&apos;attendais la chaîne vide, mais le fichier s&apos;est terminé.</translation>
    </message>
    <message>
        <source>I expected to read the null string but got instead %1</source>
        <translation>J&apos;attendais la chaîne vide, mais j&apos;ai lu %1</translation>
    </message>
    <message>
        <source>I expected to read the table heading but the file ended.</source>
        <translation>J&apos;attendais l&apos;en-tête du tableau, mais le fichier s&apos;est terminé.</translation>
    </message>
    <message>
        <source>I expected to read line %1 but the file ended.</source>
        <translation>J&apos;attendais la ligne %1, mais le fichier s&apos;est terminé.</translation>
    </message>
    <message>
        <source>I expected to read a number in line %1 but got instead %2</source>
        <translation>J&apos;attendais un nombre à la ligne %1, mais j&apos;ai lu %2</translation>
    </message>
    <message>
        <source>I could not read %1.</source>
        <translation>Je n&apos;ai pas pu lire %1.</translation>
    </message>
    <message>
        <source>I could not read %1: it is larger than %2, more than any setup file holds.</source>
        <extracomment>%1 names what was read (&quot;the file ...&quot;), %2 a size such as &quot;64 MB&quot;.</extracomment>
        <translation>Je n&apos;ai pas pu lire %1 : il dépasse %2, ce qu&apos;aucun fichier de configuration n&apos;atteint.</translation>
    </message>
    <message>
        <source>I could not open the file %1: it is not a regular file.</source>
        <translation>Je n&apos;ai pas pu ouvrir le fichier %1 : ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>I could not open the file %1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be opened (a clause with no capital).</extracomment>
        <translation>Je n&apos;ai pas pu ouvrir le fichier %1 : %2.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>the file %1</source>
        <extracomment>Stands for the file in &quot;I could not read %1.&quot;; %1 is the file&apos;s name.</extracomment>
        <translation>le fichier %1</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Click on OK to pause now.  You may then change the number of periods to run to extend the calculation, or you may click on the Restart button to prepare to run it again from the beginning.</source>
        <translation>Cliquez sur OK pour mettre en pause maintenant.  Vous pourrez alors augmenter le nombre de périodes pour prolonger le calcul, ou cliquer sur le bouton À zéro pour préparer un nouveau départ depuis le début.</translation>
    </message>
    <message>
        <source>The cell number box does not hold a number.  Please type a number into it first.</source>
        <translation>La case du numéro de cellule ne contient pas de nombre.  Tapez d&apos;abord un nombre dans cette case.</translation>
    </message>
    <message>
        <source>The displacement box does not hold a number.  Please type a number into it first.</source>
        <translation>La case du déplacement ne contient pas de nombre.  Tapez d&apos;abord un nombre dans cette case.</translation>
    </message>
    <message>
        <source>The density box does not hold a number.  Please type a number into it first.</source>
        <translation>La case de la masse linéique ne contient pas de nombre.  Tapez d&apos;abord un nombre dans cette case.</translation>
    </message>
    <message>
        <source>The velocity box does not hold a number.  Please type a number into it first.</source>
        <translation>La case de la vitesse ne contient pas de nombre.  Tapez d&apos;abord un nombre dans cette case.</translation>
    </message>
    <message>
        <source>Enter your name, the date, and a title for this experiment:</source>
        <translation>Entrez votre nom, la date et un titre pour cette expérience :</translation>
    </message>
    <message>
        <source>Get ID and Title</source>
        <extracomment>Title of the input box of the Get Title button.</extracomment>
        <translation>Nom et titre</translation>
    </message>
    <message>
        <source>The form can be printed by invoking the Windows method for capturing the screen contents and placing it on the clipboard.  To capture just the active form, press Alt and PrntScrn simultaneously.  To capture the entire screen, press only PrntScrn.  Then open a WORD document and paste the contents of the clipboard into it.  The document can then itself be printed.</source>
        <extracomment>The Print button&apos;s box. Alt and PrntScrn are the keys&apos; names on the keyboard.</extracomment>
        <translation>La fenêtre peut être imprimée au moyen de la capture d&apos;écran de Windows, qui place le contenu de l&apos;écran dans le presse-papiers.  Pour ne capturer que la fenêtre active, appuyez simultanément sur Alt et Impr. écran (PrntScrn).  Pour capturer tout l&apos;écran, appuyez seulement sur Impr. écran.  Ouvrez ensuite un document WORD et collez-y le contenu du presse-papiers.  Ce document peut alors être imprimé à son tour.</translation>
    </message>
    <message>
        <source>The probe cell must be 0 (a quarter along the string) or a cell from 1 to %1.</source>
        <translation>La cellule sonde doit être 0 (au quart de la corde) ou une cellule de 1 à %1.</translation>
    </message>
    <message>
        <source>The second probe cell must be 0 (none) or a cell from 1 to %1.</source>
        <translation>La seconde cellule sonde doit être 0 (aucune) ou une cellule de 1 à %1.</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <extracomment>File dialog filter description; keep the pattern in brackets.</extracomment>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <extracomment>File dialog filter description; keep the pattern in brackets.</extracomment>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Write Setup File</source>
        <translation>Écrire le fichier de configuration</translation>
    </message>
    <message>
        <source>Write Plot File</source>
        <translation>Écrire le fichier de tracés</translation>
    </message>
    <message>
        <source>Writing the plot file %1</source>
        <translation>Écriture du fichier de tracés %1</translation>
    </message>
    <message>
        <source>Read Setup File</source>
        <translation>Lire un fichier de configuration</translation>
    </message>
    <message>
        <source>The modes give the string its start shape, so they can only be applied before a run begins.  Click on Restart first.</source>
        <translation>Les modes donnent à la corde sa forme de départ : ils ne peuvent donc être appliqués qu&apos;avant le début d&apos;une simulation.  Cliquez d&apos;abord sur À zéro.</translation>
    </message>
    <message>
        <source>Only modes 1 to %1 can be set.</source>
        <translation>Seuls les modes 1 à %1 peuvent être réglés.</translation>
    </message>
    <message>
        <source>The amplitude of mode %1 must be a number from -1 to 1.</source>
        <translation>L&apos;amplitude du mode %1 doit être un nombre de -1 à 1.</translation>
    </message>
    <message>
        <source>The phase of mode %1 must be an ordinary number.</source>
        <translation>La phase du mode %1 doit être un nombre ordinaire.</translation>
    </message>
    <message>
        <source>Do you really want to plot all stored states on top of each other?  Type &apos;yes&apos; or &apos;no&apos;</source>
        <extracomment>The box at the end of a run. The answer is read in English: keep &apos;yes&apos; and &apos;no&apos;.</extracomment>
        <translation>Voulez-vous vraiment superposer tous les états stockés ? Tapez &apos;yes&apos; ou &apos;no&apos;</translation>
    </message>
    <message>
        <source>Plot it all?</source>
        <extracomment>Title of the box at the end of a run.</extracomment>
        <translation>Tout tracer ?</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Tonvale speaks this language from its next start.</source>
        <translation>Tonvale parlera cette langue à son prochain démarrage.</translation>
    </message>
    <message>
        <source>Same as the System</source>
        <translation>Comme le système</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>The set-up has changed since it was last written or read. Write it to a setup file before quitting?</source>
        <translation>La configuration a changé depuis sa dernière écriture ou lecture. L&apos;écrire dans un fichier de configuration avant de quitter ?</translation>
    </message>
</context>
<context>
    <name>Run</name>
    <message>
        <source>Oh Gosh!  You have not selected a valid difference scheme number.<byte value="xd"/>
Type one in now, please.</source>
        <translation>Oh là là !  Vous n&apos;avez pas choisi un numéro de schéma aux différences valable.<byte value="xd"/>
Tapez-en un maintenant, s&apos;il vous plaît.</translation>
    </message>
    <message>
        <source>Difference Scheme?</source>
        <translation>Schéma aux différences ?</translation>
    </message>
</context>
<context>
    <name>Schemes</name>
    <message>
        <source>trapezoidal</source>
        <translation>trapézoïdal</translation>
    </message>
    <message>
        <source>symplectic Euler</source>
        <translation>Euler symplectique</translation>
    </message>
    <message>
        <source>smoothed</source>
        <translation>lissé</translation>
    </message>
    <message>
        <source>wide smoothing</source>
        <translation>lissage large</translation>
    </message>
    <message>
        <source>stretched</source>
        <translation>étiré</translation>
    </message>
</context>
<context>
    <name>SetUpMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Back to &amp;Set-Up</source>
        <translation>Retour à la &amp;configuration</translation>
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
        <translation>Le fichier de paramètres %1 n&apos;est pas un fichier ordinaire : la fenêtre démarre avec ses valeurs par défaut et ne garde aucun paramètre cette fois-ci.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>The grid size is outside 1..5001.</source>
        <translation>La taille de la grille est hors de 1..5001.</translation>
    </message>
    <message>
        <source>The difference scheme %1 is not one of the schemes 1 to 5.</source>
        <translation>Le schéma aux différences %1 n&apos;est pas l&apos;un des schémas 1 à 5.</translation>
    </message>
    <message>
        <source>The string has no wave speed at cell 1.</source>
        <translation>La corde n&apos;a pas de célérité à la cellule 1.</translation>
    </message>
    <message>
        <source>The string takes no time step.</source>
        <translation>La corde ne fait aucun pas de temps.</translation>
    </message>
    <message>
        <source>The run records no probe samples.</source>
        <translation>La simulation n&apos;enregistre aucun échantillon de la sonde.</translation>
    </message>
    <message>
        <source>The run blew up at t=%1, %2 s into the sound; the sound stops there.</source>
        <extracomment>%1 is the time of the run, %2 seconds into the sound (&quot;s&quot; is the unit).</extracomment>
        <translation>La simulation a divergé à t=%1, à %2 s du début du son ; le son s&apos;arrête là.</translation>
    </message>
    <message>
        <source>the pitch must be a number of hertz from %1 to %2</source>
        <translation>la hauteur doit être un nombre de hertz de %1 à %2</translation>
    </message>
    <message>
        <source>the sound&apos;s length must be a number of seconds from %1 to %2</source>
        <translation>la durée du son doit être un nombre de secondes de %1 à %2</translation>
    </message>
    <message>
        <source>The string is at rest: the sound is silent.</source>
        <translation>La corde est au repos : le son est silencieux.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>largest error %1</source>
        <extracomment>The status line: the largest difference from the exact solution, &quot;largest error 0.0123&quot;</extracomment>
        <translation>plus grande erreur %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>The state of the run, first in the status line (bold, about 10 characters)</extracomment>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The time reached and the end time of the run, &quot;0.25 of 4.0&quot;</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>Snapshot %1: t = %2 (run at %3)</source>
        <translation>Instantané %1 : t = %2 (simulation à %3)</translation>
    </message>
    <message>
        <source>t = %1</source>
        <extracomment>The time of the run in the status line; t is the time of the wave equation</extracomment>
        <translation>t = %1</translation>
    </message>
    <message>
        <source>Scheme %1</source>
        <extracomment>The number of the difference scheme in the status line</extracomment>
        <translation>Schéma %1</translation>
    </message>
    <message>
        <source>Multi</source>
        <extracomment>Status line: each new plot is drawn over the earlier ones (one short word)</extracomment>
        <translation>Multi</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>%1 snapshot</source>
        <translation>%1 instantané</translation>
    </message>
    <message>
        <source>%1 snapshots</source>
        <translation>%1 instantanés</translation>
    </message>
    <message>
        <source>Press Restart to start again from t = 0</source>
        <translation>Appuyez sur À zéro pour recommencer à t = 0</translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>Open E&amp;xample</source>
        <translation>&amp;Ouvrir un exemple</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>Find the previous match (Shift+F3)</source>
        <translation>Trouver l&apos;occurrence précédente (Shift+F3)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Find the next match (F3)</source>
        <translation>Trouver l&apos;occurrence suivante (F3)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Fermer la barre de recherche (Esc)</translation>
    </message>
    <message>
        <source>From the end</source>
        <translation>Depuis la fin</translation>
    </message>
    <message>
        <source>From the top</source>
        <translation>Depuis le début</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Tonvale user guide</source>
        <translation>Guide de l&apos;utilisateur de Tonvale</translation>
    </message>
    <message>
        <source>The example %1 cannot be found.  Please read it with Read Setup from the examples folder.</source>
        <translation>L&apos;exemple %1 est introuvable.  Lisez-le avec Lire conf. depuis le dossier des exemples.</translation>
    </message>
</context>
<context>
    <name>tonvale::DesktopWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Read Setup…</source>
        <translation>&amp;Lire conf.…</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Write Setup…</source>
        <translation>É&amp;crire conf.…</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Write &amp;Plot File…</source>
        <translation>Écrire &amp;tracés…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Export &amp;Picture</source>
        <translation>Exporter l&apos;&amp;image</translation>
    </message>
    <message>
        <source>&amp;Whole Window…</source>
        <translation>&amp;Fenêtre entière…</translation>
    </message>
    <message>
        <source>&amp;Displacement…</source>
        <translation>&amp;Déplacement…</translation>
    </message>
    <message>
        <source>De&amp;nsity…</source>
        <translation>&amp;Masse linéique…</translation>
    </message>
    <message>
        <source>&amp;Velocity…</source>
        <translation>&amp;Vitesse…</translation>
    </message>
    <message>
        <source>&amp;Space-Time…</source>
        <translation>&amp;Espace-temps…</translation>
    </message>
    <message>
        <source>Displacement with &amp;Axes and Caption…</source>
        <translation>Déplacement avec &amp;axes et légende…</translation>
    </message>
    <message>
        <source>Density with A&amp;xes and Caption…</source>
        <translation>Masse linéique avec a&amp;xes et légende…</translation>
    </message>
    <message>
        <source>Velocity with Axe&amp;s and Caption…</source>
        <translation>Vitesse avec axe&amp;s et légende…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>Co&amp;pier l&apos;image</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Export &amp;Data as CSV…</source>
        <translation>Exporter les &amp;données en CSV…</translation>
    </message>
    <message>
        <source>Export C&amp;urrent Profiles as CSV…</source>
        <translation>Exporter les profils act&amp;uels en CSV…</translation>
    </message>
    <message>
        <source>Export Se&amp;lected Cells as CSV…</source>
        <translation>Exporter les cellules &amp;sélectionnées en CSV…</translation>
    </message>
    <message>
        <source>Open R&amp;ecent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>E&amp;xécution</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>À &amp;zéro</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>Pa&amp;s à pas</translation>
    </message>
    <message>
        <source>Send P&amp;ulse</source>
        <translation>Envoyer une &amp;impulsion</translation>
    </message>
    <message>
        <source>Default E&amp;xperiment</source>
        <translation>Expérience par &amp;défaut</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Scheme &amp;Lab</source>
        <translation>&amp;Labo des schémas</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>E&amp;xperiment Panel</source>
        <translation>&amp;Panneau d&apos;expérience</translation>
    </message>
    <message>
        <source>Show &amp;Exact Solution</source>
        <translation>Afficher la solution &amp;exacte</translation>
    </message>
    <message>
        <source>&amp;High-Contrast Captions</source>
        <translation>Légendes à &amp;fort contraste</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Zoom &amp;avant</translation>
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
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Taille réelle</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Raccourcis clavier</translation>
    </message>
    <message>
        <source>&amp;About Tonvale</source>
        <translation>À &amp;propos de Tonvale</translation>
    </message>
    <message>
        <source>Pause / Continue</source>
        <translation>Pause / Reprendre</translation>
    </message>
    <message>
        <source>The file %1 is not a regular file.  It has been taken off the list of recent files.</source>
        <translation>Le fichier %1 n&apos;est pas un fichier ordinaire.  Il a été retiré de la liste des fichiers récents.</translation>
    </message>
    <message>
        <source>The file %1 is no longer there.  It has been taken off the list of recent files.</source>
        <translation>Le fichier %1 n&apos;existe plus.  Il a été retiré de la liste des fichiers récents.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Raccourcis clavier :</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab move between the fields, scroll bars, buttons and plots.  Enter or Space presses a button; the arrow keys move a scroll bar; Left and Right on a plot select the neighbouring cell.</source>
        <translation>Tab et Shift+Tab passent d&apos;un champ, d&apos;une barre de défilement, d&apos;un bouton ou d&apos;un graphe à l&apos;autre.  Enter ou Space appuie sur un bouton ; les touches fléchées déplacent une barre de défilement ; Left et Right sur un graphe sélectionnent la cellule voisine.</translation>
    </message>
</context>
<context>
    <name>tonvale::ExperimentPanel</name>
    <message>
        <source>Experiment</source>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>Experiment panel</source>
        <translation>Panneau d&apos;expérience</translation>
    </message>
    <message>
        <source>Left end</source>
        <translation>Extrémité gauche</translation>
    </message>
    <message>
        <source>What the left end does: fixed (held at 0), free (a ring on a rod), open (waves leave) or driven (follows the driver below)</source>
        <translation>Ce que fait l&apos;extrémité gauche : fixe (maintenue à 0), libre (un anneau sur une tige), ouverte (les ondes sortent) ou forcée (suit l&apos;excitateur ci-dessous)</translation>
    </message>
    <message>
        <source>Right end</source>
        <translation>Extrémité droite</translation>
    </message>
    <message>
        <source>What the right end does: fixed (held at 0), free (a ring on a rod) or open (waves leave)</source>
        <translation>Ce que fait l&apos;extrémité droite : fixe (maintenue à 0), libre (un anneau sur une tige) ou ouverte (les ondes sortent)</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Excitateur</translation>
    </message>
    <message>
        <source>Drive amplitude</source>
        <translation>Amplitude de l&apos;excitateur</translation>
    </message>
    <message>
        <source>The driver&apos;s amplitude A: the height of the oscillation or the pulse</source>
        <translation>L&apos;amplitude A de l&apos;excitateur : la hauteur de l&apos;oscillation ou de l&apos;impulsion</translation>
    </message>
    <message>
        <source>Drive frequency</source>
        <translation>Fréquence de l&apos;excitateur</translation>
    </message>
    <message>
        <source>The oscillator&apos;s frequency f, in cycles per unit of time</source>
        <translation>La fréquence f de l&apos;oscillateur, en cycles par unité de temps</translation>
    </message>
    <message>
        <source>Pulse width</source>
        <translation>Durée d&apos;impulsion</translation>
    </message>
    <message>
        <source>How long the pulse lasts, in units of time</source>
        <translation>Combien de temps dure l&apos;impulsion, en unités de temps</translation>
    </message>
    <message>
        <source>Send &amp;Pulse</source>
        <translation>Envoyer im&amp;pulsion</translation>
    </message>
    <message>
        <source>Send pulse</source>
        <translation>Envoyer impulsion</translation>
    </message>
    <message>
        <source>Sends a new pulse from the left end now</source>
        <translation>Envoie maintenant une nouvelle impulsion depuis l&apos;extrémité gauche</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Amortissement</translation>
    </message>
    <message>
        <source>Damping b per unit mass, 0 or more: a free mode decays as e^(-bt/2)</source>
        <translation>Amortissement b par unité de masse, 0 ou plus : un mode libre décroît comme e^(-bt/2)</translation>
    </message>
    <message>
        <source>Tension</source>
        <translation>Tension</translation>
    </message>
    <message>
        <source>The string&apos;s tension T; every cell&apos;s wave speed is √(T/ρ). Periods to Run still counts units of time</source>
        <translation>La tension T de la corde ; la célérité des ondes de chaque cellule est √(T/ρ). Nb de périodes compte toujours des unités de temps</translation>
    </message>
    <message>
        <source>String&apos;s equation</source>
        <translation>Équation de la corde</translation>
    </message>
    <message>
        <source>designed: the velocity changes by d/dx(c² dy/dx); physical: ρ y_tt = d/dx(T dy/dx), as a real string whose density varies</source>
        <translation>d&apos;origine : la vitesse varie de d/dx(c² dy/dx) ; physique : ρ y_tt = d/dx(T dy/dx), comme une vraie corde dont la masse linéique varie</translation>
    </message>
    <message>
        <source>Probe cell</source>
        <translation>Cellule sonde</translation>
    </message>
    <message>
        <source>The cell the probe records after every step of a run; 0 records the cell a quarter along the string</source>
        <translation>La cellule que la sonde enregistre après chaque pas d&apos;une simulation ; 0 enregistre la cellule située au quart de la corde</translation>
    </message>
    <message>
        <source>quarter along</source>
        <translation>au quart</translation>
    </message>
    <message>
        <source>&amp;Modes…</source>
        <translation>&amp;Modes…</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Modes</translation>
    </message>
    <message>
        <source>Opens the mode editor: the start shape from the amplitudes and phases of the string&apos;s modes 1 to 20, with each mode&apos;s frequency</source>
        <translation>Ouvre l&apos;éditeur de modes : la forme de départ à partir des amplitudes et des phases des modes 1 à 20 de la corde, avec la fréquence de chaque mode</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Extrémités</translation>
    </message>
    <message>
        <source>&amp;Left end:</source>
        <translation>Extrémité &amp;gauche :</translation>
    </message>
    <message>
        <source>&amp;Right end:</source>
        <translation>Extrémité &amp;droite :</translation>
    </message>
    <message>
        <source>Driver of the left end</source>
        <translation>Excitateur de l&apos;extrémité gauche</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Type :</translation>
    </message>
    <message>
        <source>&amp;Amplitude:</source>
        <translation>&amp;Amplitude :</translation>
    </message>
    <message>
        <source>&amp;Frequency:</source>
        <translation>&amp;Fréquence :</translation>
    </message>
    <message>
        <source>Pulse &amp;width:</source>
        <translation>Durée d&apos;&amp;impulsion :</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Corde</translation>
    </message>
    <message>
        <source>&amp;Damping:</source>
        <translation>Amo&amp;rtissement :</translation>
    </message>
    <message>
        <source>&amp;Tension:</source>
        <translation>Te&amp;nsion :</translation>
    </message>
    <message>
        <source>&amp;Equation:</source>
        <translation>É&amp;quation :</translation>
    </message>
    <message>
        <source>Pro&amp;be cell:</source>
        <translation>Cellule &amp;sonde :</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fixe</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>open</source>
        <translation>ouverte</translation>
    </message>
    <message>
        <source>driven</source>
        <translation>forcée</translation>
    </message>
    <message>
        <source>How the driven left end moves: an oscillator A sin(2πft) from the start of the run, or one smooth pulse at the start and at each Send Pulse</source>
        <translation>Comment se déplace l&apos;extrémité gauche forcée : un oscillateur A sin(2πft) dès le début de la simulation, ou une impulsion douce au début et à chaque Envoyer impulsion</translation>
    </message>
    <message>
        <source>oscillator</source>
        <translation>oscillateur</translation>
    </message>
    <message>
        <source>pulse</source>
        <translation>impulsion</translation>
    </message>
    <message>
        <source>designed</source>
        <translation>d&apos;origine</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>physique</translation>
    </message>
</context>
<context>
    <name>tonvale::LabCharts</name>
    <message>
        <source>scheme %1</source>
        <extracomment>A scheme&apos;s name in the lab&apos;s chart legends.</extracomment>
        <translation>schéma %1</translation>
    </message>
    <message>
        <source>exact</source>
        <extracomment>Legend of the exact solution&apos;s curve.</extracomment>
        <translation>exacte</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>référence</translation>
    </message>
    <message>
        <source>scheme %1 blew up</source>
        <translation>schéma %1 a divergé</translation>
    </message>
    <message>
        <source>Displacement</source>
        <extracomment>Tab of the lab&apos;s chart of the string&apos;s shape at one time.</extracomment>
        <translation>Déplacement</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Tab of the lab&apos;s chart of each scheme&apos;s error over time.</extracomment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Energy</source>
        <extracomment>Tab of the lab&apos;s chart of the energy drift over time.</extracomment>
        <translation>Énergie</translation>
    </message>
    <message>
        <source>Amplification</source>
        <extracomment>Tab of the lab&apos;s chart of what one step does to a wave.</extracomment>
        <translation>Amplification</translation>
    </message>
    <message>
        <source>Modes</source>
        <extracomment>Tab of the lab&apos;s chart of the mode amplitudes.</extracomment>
        <translation>Modes</translation>
    </message>
    <message>
        <source>Probe</source>
        <extracomment>Tab of the lab&apos;s chart of the probe cell&apos;s displacement over time.</extracomment>
        <translation>Sonde</translation>
    </message>
    <message>
        <source>Convergence</source>
        <extracomment>Tab of the lab&apos;s chart of the error on finer grids.</extracomment>
        <translation>Convergence</translation>
    </message>
    <message>
        <source>scheme %1 kept energy</source>
        <translation>énergie conservée du schéma %1</translation>
    </message>
    <message>
        <source>time</source>
        <extracomment>Title of the time axis of the lab&apos;s charts.</extracomment>
        <translation>temps</translation>
    </message>
    <message>
        <source>error / largest |Y(0)|</source>
        <translation>erreur / plus grand |Y(0)|</translation>
    </message>
    <message>
        <source>energy drift E(t)/E(0) - 1</source>
        <translation>dérive de l&apos;énergie E(t)/E(0) - 1</translation>
    </message>
    <message>
        <source>Y at cell %1</source>
        <translation>Y à la cellule %1</translation>
    </message>
    <message>
        <source>Displacement at t = %1</source>
        <translation>Déplacement à t = %1</translation>
    </message>
    <message>
        <source>; scheme %1 stopped at t = %2</source>
        <translation> ; schéma %1 arrêté à t = %2</translation>
    </message>
    <message>
        <source>cell</source>
        <extracomment>Title of the displacement chart&apos;s horizontal axis: the cell number.</extracomment>
        <translation>cellule</translation>
    </message>
    <message>
        <source>displacement Y</source>
        <translation>déplacement Y</translation>
    </message>
    <message>
        <source>Mode amplitudes at t = %1</source>
        <translation>Amplitudes des modes à t = %1</translation>
    </message>
    <message>
        <source>Mode amplitudes are shown for up to %1 cells</source>
        <translation>Les amplitudes des modes sont affichées jusqu&apos;à %1 cellules</translation>
    </message>
    <message>
        <source>mode number m</source>
        <translation>numéro de mode m</translation>
    </message>
    <message>
        <source>|amplitude|</source>
        <translation>|amplitude|</translation>
    </message>
    <message>
        <source>phase speed %1</source>
        <translation>vitesse de phase %1</translation>
    </message>
    <message>
        <source>closed form %1</source>
        <translation>forme exacte %1</translation>
    </message>
    <message>
        <source>closed-form phase speed %1</source>
        <translation>vitesse de phase exacte %1</translation>
    </message>
    <message>
        <source>|G| = 1</source>
        <translation>|G| = 1</translation>
    </message>
    <message>
        <source>Amplification |G| (solid) and phase-speed ratio (dotted) at Courant number %1, measured by steps of the schemes; closed forms thin and dashed</source>
        <translation>Amplification |G| (trait plein) et rapport des vitesses de phase (pointillés) au nombre de Courant %1, mesurés par des pas des schémas ; formules exactes en traits fins et tiretés</translation>
    </message>
    <message>
        <source>k h (radians per cell)</source>
        <translation>k h (radians par cellule)</translation>
    </message>
    <message>
        <source>|G|; phase speed</source>
        <translation>|G| ; vitesse de phase</translation>
    </message>
    <message>
        <source>Convergence: press Convergence to run the grids</source>
        <translation>Convergence : appuyez sur Convergence pour calculer les grilles</translation>
    </message>
    <message>
        <source>no order</source>
        <translation>pas d&apos;ordre</translation>
    </message>
    <message>
        <source>order %1</source>
        <translation>ordre %1</translation>
    </message>
    <message>
        <source>order %1 slope</source>
        <translation>pente d&apos;ordre %1</translation>
    </message>
    <message>
        <source>Largest error against cell width h = 1/(N+1), grids of %1 cells</source>
        <translation>Plus grande erreur en fonction de la largeur de cellule h = 1/(N+1), grilles de %1 cellules</translation>
    </message>
    <message>
        <source>cell width h</source>
        <translation>largeur de cellule h</translation>
    </message>
    <message>
        <source>largest error / largest |Y(0)|</source>
        <translation>plus grande erreur / plus grand |Y(0)|</translation>
    </message>
</context>
<context>
    <name>tonvale::LabWindow</name>
    <message>
        <source>The lab has no results yet: press Run first.</source>
        <translation>Le labo n&apos;a pas encore de résultats : appuyez d&apos;abord sur Lancer.</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <extracomment>File dialog filter: translate the descriptions, keep the bars and the patterns.</extracomment>
        <translation>Fichiers CSV (*.csv)|*.csv|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>scheme %1</source>
        <extracomment>A scheme&apos;s name in the lab: its check box and the table&apos;s first column.</extracomment>
        <translation>schéma %1</translation>
    </message>
    <message>
        <source>Scheme lab</source>
        <translation>Labo des schémas</translation>
    </message>
    <message>
        <source>exact / reference</source>
        <extracomment>The check box that shows the exact (or the reference) solution&apos;s curves.</extracomment>
        <translation>exacte / référence</translation>
    </message>
    <message>
        <source>Courant factor</source>
        <translation>Facteur de Courant</translation>
    </message>
    <message>
        <source>0.5 = the main window</source>
        <translation>0.5 = la fenêtre principale</translation>
    </message>
    <message>
        <source>(0.5 = the main window)</source>
        <translation>(0.5 = la fenêtre principale)</translation>
    </message>
    <message>
        <source>end time</source>
        <extracomment>Label of the field of the time the runs end at.</extracomment>
        <translation>temps de fin</translation>
    </message>
    <message>
        <source>Problem time at which the runs end</source>
        <translation>Temps du problème auquel les simulations s&apos;arrêtent</translation>
    </message>
    <message>
        <source>probe cell</source>
        <extracomment>Label of the field of the cell whose displacement is charted.</extracomment>
        <translation>cellule sonde</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>Button that runs the five schemes; short.</extracomment>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Convergence</source>
        <translation>Convergence</translation>
    </message>
    <message>
        <source>Runs the set-up on finer and coarser grids for the observed order</source>
        <translation>Fait tourner la configuration sur des grilles plus fines et plus grossières pour obtenir l&apos;ordre observé</translation>
    </message>
    <message>
        <source>Follow</source>
        <extracomment>Check box: run again when the main window changes; short.</extracomment>
        <translation>Suivre</translation>
    </message>
    <message>
        <source>Run again whenever the set-up in the main window changes</source>
        <translation>Relancer chaque fois que la configuration change dans la fenêtre principale</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>Button with the menu of the lab&apos;s exports; short.</extracomment>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Saves the chart on show as a picture, or the table or the series as CSV</source>
        <translation>Enregistre le graphique affiché comme image, ou le tableau ou les séries en CSV</translation>
    </message>
    <message>
        <source>Export chart as PNG…</source>
        <translation>Exporter le graphique en PNG…</translation>
    </message>
    <message>
        <source>Export chart as SVG…</source>
        <translation>Exporter le graphique en SVG…</translation>
    </message>
    <message>
        <source>Export table as CSV…</source>
        <translation>Exporter le tableau en CSV…</translation>
    </message>
    <message>
        <source>Export series as CSV…</source>
        <translation>Exporter les séries en CSV…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Run compares the five schemes on the main window&apos;s string.</source>
        <translation>Le bouton Lancer compare les cinq schémas sur la corde de la fenêtre principale.</translation>
    </message>
    <message>
        <source>time</source>
        <extracomment>Label of the slider that picks the time shown; short.</extracomment>
        <translation>temps</translation>
    </message>
    <message>
        <source>scheme</source>
        <extracomment>Heading of the lab table&apos;s first column; short.</extracomment>
        <translation>schéma</translation>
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
        <translation>verdict</translation>
    </message>
    <message>
        <source>error after
1 period</source>
        <translation>erreur après
1 période</translation>
    </message>
    <message>
        <source>error
at end</source>
        <translation>erreur
à la fin</translation>
    </message>
    <message>
        <source>energy drift
at end</source>
        <translation>dérive d&apos;énergie
à la fin</translation>
    </message>
    <message>
        <source>observed
order</source>
        <translation>ordre
observé</translation>
    </message>
    <message>
        <source>wall
time (s)</source>
        <translation>temps
réel (s)</translation>
    </message>
    <message>
        <source>Courant limit
in theory</source>
        <translation>limite de Courant
théorique</translation>
    </message>
    <message>
        <source>kept energy
drift at end</source>
        <translation>dérive de l&apos;énergie
conservée à la fin</translation>
    </message>
    <message>
        <source>Running the five schemes…</source>
        <translation>Calcul des cinq schémas…</translation>
    </message>
    <message>
        <source>Running the convergence grids…</source>
        <translation>Calcul des grilles de convergence…</translation>
    </message>
    <message>
        <source>Not run: %1</source>
        <translation>Non lancé : %1</translation>
    </message>
    <message>
        <source>%1 cells to t = %2, errors against the exact solution</source>
        <translation>%1 cellules jusqu&apos;à t = %2, erreurs par rapport à la solution exacte</translation>
    </message>
    <message>
        <source>%1 cells to t = %2, errors against the reference solution</source>
        <translation>%1 cellules jusqu&apos;à t = %2, erreurs par rapport à la solution de référence</translation>
    </message>
    <message>
        <source>Convergence not run: %1</source>
        <translation>Convergence non lancée : %1</translation>
    </message>
    <message>
        <source>Convergence cancelled.</source>
        <translation>Convergence annulée.</translation>
    </message>
    <message>
        <source>Orders from the grids of %1 cells</source>
        <translation>Ordres tirés des grilles de %1 cellules</translation>
    </message>
    <message>
        <source>The exact solution is what the continuous string does: its initial shape splits into two waves that run apart, reflect upside down at the fixed ends and meet again after one period. The schemes step the string&apos;s cells in time instead; the Courant factor sets how far a wave may travel in one step, as a fraction of a cell (c Dt / h). Where the density varies there is no exact solution, and a reference solved on a much finer grid stands in for it.</source>
        <translation>La solution exacte est ce que fait la corde continue : sa forme initiale se sépare en deux ondes qui s&apos;éloignent l&apos;une de l&apos;autre, se réfléchissent à l&apos;envers aux extrémités fixes et se retrouvent après une période. Les schémas, eux, font avancer dans le temps les cellules de la corde ; le facteur de Courant fixe la distance qu&apos;une onde peut parcourir en un pas, en fraction de cellule (c Dt / h). Là où la masse linéique varie, il n&apos;y a pas de solution exacte, et une référence calculée sur une grille bien plus fine en tient lieu.</translation>
    </message>
    <message>
        <source>The run is long: the charts and the table show every %1th snapshot (and the end of the first period and of the run), so the error at the end is the error at the run&apos;s last time, and the largest error is that of the times shown.</source>
        <translation>La simulation est longue : les graphiques et le tableau montrent un instantané sur %1 (ainsi que la fin de la première période et de la simulation) ; l&apos;erreur à la fin est donc l&apos;erreur au dernier instant de la simulation, et la plus grande erreur est celle des instants affichés.</translation>
    </message>
    <message>
        <source>Truth: %1</source>
        <translation>Solution de comparaison : %1</translation>
    </message>
    <message>
        <source>The energy drift of a scheme is its balance: the energy&apos;s change less the driver&apos;s work, plus what left through an open end and what damping took, relative to the energy at the start. The truth&apos;s drift is the change of its own energy.</source>
        <translation>La dérive de l&apos;énergie d&apos;un schéma est son bilan : la variation de l&apos;énergie moins le travail de l&apos;excitateur, plus ce qui est sorti par une extrémité ouverte et ce que l&apos;amortissement a pris, rapportée à l&apos;énergie du départ. La dérive de la solution de comparaison est la variation de sa propre énergie.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)|*.svg</source>
        <translation>Image SVG (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>Export Chart as SVG</source>
        <translation>Exporter le graphique en SVG</translation>
    </message>
    <message>
        <source>PNG Image (*.png)|*.png</source>
        <translation>Image PNG (*.png)|*.png</translation>
    </message>
    <message>
        <source>Export Chart as PNG</source>
        <translation>Exporter le graphique en PNG</translation>
    </message>
    <message>
        <source>Chart saved to %1</source>
        <translation>Graphique enregistré dans %1</translation>
    </message>
    <message>
        <source>Export Table as CSV</source>
        <translation>Exporter le tableau en CSV</translation>
    </message>
    <message>
        <source>Table saved to %1</source>
        <translation>Tableau enregistré dans %1</translation>
    </message>
    <message>
        <source>Export Series as CSV</source>
        <translation>Exporter les séries en CSV</translation>
    </message>
    <message>
        <source>Series saved to %1</source>
        <translation>Séries enregistrées dans %1</translation>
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
        <translation>Modes</translation>
    </message>
    <message>
        <source>Mode editor</source>
        <translation>Éditeur de modes</translation>
    </message>
    <message>
        <source>Modes of the string</source>
        <translation>Modes de la corde</translation>
    </message>
    <message>
        <source>The start shape as a sum of the string&apos;s modes: each mode&apos;s amplitude and its phase in degrees (0: displacement only, 90: velocity only). Empty cells are 0</source>
        <translation>La forme de départ comme somme des modes de la corde : l&apos;amplitude de chaque mode et sa phase en degrés (0 : déplacement seul, 90 : vitesse seule). Les cases vides valent 0</translation>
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
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>How far the mode moves the string, from -1 to 1</source>
        <translation>De combien le mode déplace la corde, de -1 à 1</translation>
    </message>
    <message>
        <source>The mode&apos;s frequency on a uniform string of the present ends and tension</source>
        <translation>La fréquence du mode sur une corde uniforme avec les extrémités et la tension actuelles</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Appliquer</translation>
    </message>
    <message>
        <source>Apply modes</source>
        <translation>Appliquer les modes</translation>
    </message>
    <message>
        <source>Makes the sum of the modes the string&apos;s start shape, every cell selected with its displacement and velocity (before Begin only; Edit ▸ Undo takes it back)</source>
        <translation>Fait de la somme des modes la forme de départ de la corde, chaque cellule étant sélectionnée avec son déplacement et sa vitesse (avant Lancer seulement ; Édition ▸ Annuler revient en arrière)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Clear modes</source>
        <translation>Effacer les modes</translation>
    </message>
    <message>
        <source>Empties the amplitudes and phases of the table; the string stays</source>
        <translation>Vide les amplitudes et les phases du tableau ; la corde reste telle quelle</translation>
    </message>
    <message>
        <source>c = √(T/ρ) = %1.</source>
        <translation>c = √(T/ρ) = %1.</translation>
    </message>
    <message>
        <source>Both ends held: mode n is sin(nπx), f = n c/2.</source>
        <translation>Deux extrémités maintenues : le mode n est sin(nπx), f = n c/2.</translation>
    </message>
    <message>
        <source>Both ends free: mode n is cos(nπx), f = n c/2.</source>
        <translation>Deux extrémités libres : le mode n est cos(nπx), f = n c/2.</translation>
    </message>
    <message>
        <source>Left end held, right end free: mode n is sin((2n−1)πx/2), f = (2n−1) c/4.</source>
        <translation>Extrémité gauche maintenue, extrémité droite libre : le mode n est sin((2n−1)πx/2), f = (2n−1) c/4.</translation>
    </message>
    <message>
        <source>Left end free, right end held: mode n is cos((2n−1)πx/2), f = (2n−1) c/4.</source>
        <translation>Extrémité gauche libre, extrémité droite maintenue : le mode n est cos((2n−1)πx/2), f = (2n−1) c/4.</translation>
    </message>
    <message>
        <source>The mode moves as a cos(2πft − phase): at the start its displacement is a cos(phase) and its velocity 2πf a sin(phase)</source>
        <translation>Le mode évolue comme a cos(2πft − phase) : au départ, son déplacement est a cos(phase) et sa vitesse 2πf a sin(phase)</translation>
    </message>
</context>
<context>
    <name>tonvale::ProbeChartPanel</name>
    <message>
        <source>Probe Chart</source>
        <translation>Graphique de la sonde</translation>
    </message>
    <message>
        <source>Probe chart panel</source>
        <translation>Panneau du graphique de la sonde</translation>
    </message>
    <message>
        <source>time</source>
        <translation>temps</translation>
    </message>
    <message>
        <source>displacement y</source>
        <translation>déplacement y</translation>
    </message>
    <message>
        <source>velocity v</source>
        <translation>vitesse v</translation>
    </message>
    <message>
        <source>y at the probe</source>
        <translation>y à la sonde</translation>
    </message>
    <message>
        <source>v at the probe</source>
        <translation>v à la sonde</translation>
    </message>
    <message>
        <source>y at the second probe</source>
        <translation>y à la seconde sonde</translation>
    </message>
    <message>
        <source>v at the second probe</source>
        <translation>v à la seconde sonde</translation>
    </message>
    <message>
        <source>Probe chart</source>
        <translation>Graphique de la sonde</translation>
    </message>
    <message>
        <source>The displacement at the probe cell over the last few periods of the string&apos;s fundamental, as the run goes on</source>
        <translation>Le déplacement à la cellule sonde sur les dernières périodes du fondamental de la corde, au fil de la simulation</translation>
    </message>
    <message>
        <source>Probe cell</source>
        <translation>Cellule sonde</translation>
    </message>
    <message>
        <source>The cell the probe records; choose it in the Experiment panel</source>
        <translation>La cellule qu&apos;enregistre la sonde ; choisissez-la dans le panneau d&apos;expérience</translation>
    </message>
    <message>
        <source>Show &amp;velocity v(t)</source>
        <translation>Afficher la &amp;vitesse v(t)</translation>
    </message>
    <message>
        <source>Show velocity</source>
        <translation>Afficher la vitesse</translation>
    </message>
    <message>
        <source>Draws the velocity at the probe cell too, on the scale at the right</source>
        <translation>Trace aussi la vitesse à la cellule sonde, sur l&apos;échelle de droite</translation>
    </message>
    <message>
        <source>Second probe cell</source>
        <translation>Seconde cellule sonde</translation>
    </message>
    <message>
        <source>A second cell whose displacement is drawn too, from the next step on; none draws only the probe cell</source>
        <translation>Une seconde cellule dont le déplacement est aussi tracé, à partir du pas suivant ; avec « aucune », seule la cellule sonde est tracée</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Strongest frequencies</source>
        <translation>Fréquences les plus fortes</translation>
    </message>
    <message>
        <source>The strongest frequencies of the probe&apos;s record (a windowed Fourier transform, each peak refined), each beside the nearest mode&apos;s frequency on the continuous string and, for few cells, on the grid&apos;s loaded string</source>
        <translation>Les fréquences les plus fortes de l&apos;enregistrement de la sonde (transformée de Fourier fenêtrée, chaque pic affiné), chacune à côté de la fréquence du mode le plus proche sur la corde continue et, pour peu de cellules, sur la corde chargée de la grille</translation>
    </message>
    <message>
        <source>measured f</source>
        <translation>f mesurée</translation>
    </message>
    <message>
        <source>mode n</source>
        <translation>mode n</translation>
    </message>
    <message>
        <source>theory</source>
        <translation>théorie</translation>
    </message>
    <message>
        <source>off by</source>
        <translation>écart</translation>
    </message>
    <message>
        <source>loaded string</source>
        <translation>corde chargée</translation>
    </message>
    <message>
        <source>Pulse speed</source>
        <translation>Vitesse de l&apos;impulsion</translation>
    </message>
    <message>
        <source>The time a pulse takes from the probe to the second probe (each probe&apos;s first arrival), and the speed it gives, beside the wave speed √(T/ρ) of the string</source>
        <translation>Le temps que met une impulsion pour aller de la sonde à la seconde sonde (première arrivée à chaque sonde), et la vitesse qui en découle, à côté de la célérité √(T/ρ) de la corde</translation>
    </message>
    <message>
        <source>Decay rate</source>
        <translation>Taux de décroissance</translation>
    </message>
    <message>
        <source>The decay rate r of the swing&apos;s envelope, y ~ e^(-rt), measured over pieces one fundamental period long, beside b/2 of the damping</source>
        <translation>Le taux de décroissance r de l&apos;enveloppe de l&apos;oscillation, y ~ e^(-rt), mesuré sur des tranches d&apos;une période fondamentale, à côté du b/2 de l&apos;amortissement</translation>
    </message>
    <message>
        <source>Save Record as &amp;CSV…</source>
        <translation>Enregistrer les mesures en &amp;CSV…</translation>
    </message>
    <message>
        <source>Save record as CSV</source>
        <translation>Enregistrer les mesures en CSV</translation>
    </message>
    <message>
        <source>Saves every step the probe recorded: step, time, displacement, velocity</source>
        <translation>Enregistre chaque pas enregistré par la sonde : pas, temps, déplacement, vitesse</translation>
    </message>
    <message>
        <source>Save Chart as P&amp;NG…</source>
        <translation>Enregistrer le graphique en P&amp;NG…</translation>
    </message>
    <message>
        <source>Save chart as PNG</source>
        <translation>Enregistrer le graphique en PNG</translation>
    </message>
    <message>
        <source>Saves the chart as it is shown, as a PNG image</source>
        <translation>Enregistre le graphique tel qu&apos;il est affiché, en image PNG</translation>
    </message>
    <message>
        <source>Save Chart as &amp;SVG…</source>
        <translation>Enregistrer le graphique en SV&amp;G…</translation>
    </message>
    <message>
        <source>Save chart as SVG</source>
        <translation>Enregistrer le graphique en SVG</translation>
    </message>
    <message>
        <source>Saves the chart as it is shown, as an SVG drawing</source>
        <translation>Enregistre le graphique tel qu&apos;il est affiché, en dessin SVG</translation>
    </message>
    <message>
        <source>Second p&amp;robe cell:</source>
        <translation>Seconde cellule &amp;sonde :</translation>
    </message>
    <message>
        <source>What the record tells</source>
        <translation>Ce que dit l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Strongest frequencies:</source>
        <translation>Fréquences les plus fortes :</translation>
    </message>
    <message>
        <source>Pulse from probe to second probe:</source>
        <translation>Impulsion de la sonde à la seconde sonde :</translation>
    </message>
    <message>
        <source>Decay rate of the swing:</source>
        <translation>Taux de décroissance de l&apos;oscillation :</translation>
    </message>
    <message>
        <source>&amp;Probe Chart</source>
        <translation>&amp;Graphique de la sonde</translation>
    </message>
    <message>
        <source>Probe at cell %1 of %2 (x = %3)</source>
        <translation>Sonde à la cellule %1 sur %2 (x = %3)</translation>
    </message>
    <message>
        <source>; second probe at cell %1 (x = %2)</source>
        <translation> ; seconde sonde à la cellule %1 (x = %2)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>– (choose a second probe cell)</source>
        <translation>– (choisissez une seconde cellule sonde)</translation>
    </message>
    <message>
        <source>%1 from cell %2 to cell %3: speed %4 (theory √(T/ρ) = %5)</source>
        <translation>%1 de la cellule %2 à la cellule %3 : vitesse %4 (théorie √(T/ρ) = %5)</translation>
    </message>
    <message>
        <source>– (no pulse seen at both probes; theory √(T/ρ) = %1)</source>
        <translation>– (aucune impulsion vue aux deux sondes ; théorie √(T/ρ) = %1)</translation>
    </message>
    <message>
        <source>%1 per unit of time (theory b/2 = %2)</source>
        <translation>%1 par unité de temps (théorie b/2 = %2)</translation>
    </message>
    <message>
        <source>– (fewer than 3 periods recorded; theory b/2 = %1)</source>
        <translation>– (moins de 3 périodes enregistrées ; théorie b/2 = %1)</translation>
    </message>
    <message>
        <source>Export Probe Record as CSV</source>
        <translation>Exporter les mesures de la sonde en CSV</translation>
    </message>
    <message>
        <source>Probe record saved to %1</source>
        <translation>Mesures de la sonde enregistrées dans %1</translation>
    </message>
    <message>
        <source>Export Probe Chart as PNG</source>
        <translation>Exporter le graphique de la sonde en PNG</translation>
    </message>
    <message>
        <source>Chart saved to %1</source>
        <translation>Graphique enregistré dans %1</translation>
    </message>
    <message>
        <source>Export Probe Chart as SVG</source>
        <translation>Exporter le graphique de la sonde en SVG</translation>
    </message>
</context>
<context>
    <name>tonvale::SoundMenus</name>
    <message>
        <source>Save &amp;Sound as WAV…</source>
        <translation>Enregistrer le so&amp;n en WAV…</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>Éc&amp;outer</translation>
    </message>
    <message>
        <source>&amp;Probe</source>
        <translation>&amp;Sonde</translation>
    </message>
    <message>
        <source>&amp;Modes</source>
        <translation>&amp;Modes</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>P&amp;itch</source>
        <translation>&amp;Hauteur</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>&amp;Durée</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>No audio device: the sound cannot be played here; File &gt; Save Sound as WAV… saves it.</source>
        <translation>Aucun périphérique audio : le son ne peut pas être joué ici ; Fichier &gt; Enregistrer le son en WAV… l&apos;enregistre.</translation>
    </message>
    <message>
        <source>The audio device %1 does not play 16-bit sound at 44.1 kHz.</source>
        <translation>Le périphérique audio %1 ne joue pas de son 16 bits à 44.1 kHz.</translation>
    </message>
    <message>
        <source>the modes&apos; sound, c/2L at %1 Hz, %2 s</source>
        <extracomment>The sound told in the status line; c/2L is the fundamental of the string, played at %1 Hz</extracomment>
        <translation>le son des modes, c/2L à %1 Hz, %2 s</translation>
    </message>
    <message>
        <source>the probe&apos;s sound, c/2L at %1 Hz, %2 s</source>
        <translation>le son de la sonde, c/2L à %1 Hz, %2 s</translation>
    </message>
    <message>
        <source>Making %1…</source>
        <translation>Préparation : %1…</translation>
    </message>
    <message>
        <source>No sound: %1</source>
        <translation>Pas de son : %1</translation>
    </message>
    <message>
        <source>Playing %1.</source>
        <translation>Lecture : %1.</translation>
    </message>
    <message>
        <source>Save Sound as WAV</source>
        <translation>Enregistrer le son en WAV</translation>
    </message>
    <message>
        <source>Making the sound for %1</source>
        <translation>Préparation du son pour %1</translation>
    </message>
    <message>
        <source>No sound to save: %1</source>
        <translation>Aucun son à enregistrer : %1</translation>
    </message>
    <message>
        <source>Sound saved to %1 (%2)</source>
        <translation>Son enregistré dans %1 (%2)</translation>
    </message>
</context>
</TS>
