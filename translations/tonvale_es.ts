<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Accessibility</name>
    <message>
        <source>Displacement plot, lower limit</source>
        <translation>Gráfica de desplazamiento, límite inferior</translation>
    </message>
    <message>
        <source>Displacement plot, upper limit</source>
        <translation>Gráfica de desplazamiento, límite superior</translation>
    </message>
    <message>
        <source>Density plot, lower limit</source>
        <translation>Gráfica de densidad, límite inferior</translation>
    </message>
    <message>
        <source>Density plot, upper limit</source>
        <translation>Gráfica de densidad, límite superior</translation>
    </message>
    <message>
        <source>Velocity plot, lower limit</source>
        <translation>Gráfica de velocidad, límite inferior</translation>
    </message>
    <message>
        <source>Velocity plot, upper limit</source>
        <translation>Gráfica de velocidad, límite superior</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Selected cell</source>
        <translation>Celda marcada</translation>
    </message>
    <message>
        <source>Displacement of the selected cell</source>
        <translation>Desplazamiento de la celda marcada</translation>
    </message>
    <message>
        <source>Density of the selected cell</source>
        <translation>Densidad de la celda marcada</translation>
    </message>
    <message>
        <source>Velocity of the selected cell</source>
        <translation>Velocidad de la celda marcada</translation>
    </message>
    <message>
        <source>Stored state</source>
        <translation>Estado guardado</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Displacement, %1 cells, from %2 to %3; cell %4 selected</source>
        <translation>Desplazamiento, %1 celdas, de %2 a %3; celda %4 marcada</translation>
    </message>
    <message>
        <source>Density, %1 cells, from %2 to %3; cell %4 selected</source>
        <translation>Densidad, %1 celdas, de %2 a %3; celda %4 marcada</translation>
    </message>
    <message>
        <source>Velocity, %1 cells, from %2 to %3; cell %4 selected</source>
        <translation>Velocidad, %1 celdas, de %2 a %3; celda %4 marcada</translation>
    </message>
    <message>
        <source>Displacement in space and time, grayscale, %1 cells, %2 snapshot stored</source>
        <translation>Desplazamiento en el espacio y el tiempo, escala de grises, %1 celdas, %2 instantánea guardada</translation>
    </message>
    <message>
        <source>Displacement in space and time, grayscale, %1 cells, %2 snapshots stored</source>
        <translation>Desplazamiento en el espacio y el tiempo, escala de grises, %1 celdas, %2 instantáneas guardadas</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Exact solution of the wave equation for this uniform string, from its initial profiles joined by straight lines between the cells.</source>
        <translation>Solución exacta de la ecuación de ondas para esta cuerda uniforme, a partir de sus perfiles iniciales unidos por rectas entre las celdas.</translation>
    </message>
    <message>
        <source>Reference: no exact solution exists for a string whose density varies. This one solves the same set-up on a much finer grid by a fourth-order method. Like the five schemes it solves velocity change = d/dx (c^2 dY/dx); the physical string obeys Rho Y_tt = d/dx (T dY/dx), which differs where the density varies. The energy shown is the physical one, so its drift shows that difference too.</source>
        <translation>Referencia: no existe solución exacta para una cuerda cuya densidad varía. Esta resuelve la misma configuración en una malla mucho más fina con un método de cuarto orden. Como los cinco esquemas, resuelve cambio de velocidad = d/dx (c^2 dY/dx); la cuerda física obedece Rho Y_tt = d/dx (T dY/dx), que difiere donde varía la densidad. La energía mostrada es la física, así que su deriva también muestra esa diferencia.</translation>
    </message>
    <message>
        <source>the grid size is outside 1..5001</source>
        <translation>el tamaño de la malla está fuera de 1..5001</translation>
    </message>
    <message>
        <source>the Courant factor is outside 0.05..1.5</source>
        <translation>el factor de Courant está fuera de 0.05..1.5</translation>
    </message>
    <message>
        <source>the end time is not a positive number</source>
        <translation>el tiempo final no es un número positivo</translation>
    </message>
    <message>
        <source>the snapshot interval is not positive</source>
        <translation>el intervalo entre instantáneas no es positivo</translation>
    </message>
    <message>
        <source>a cell has no positive density or wave speed</source>
        <translation>una celda no tiene densidad o velocidad de onda positiva</translation>
    </message>
    <message>
        <source>not known</source>
        <extracomment>The error of a run where it stopped, when it could not be measured.</extracomment>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>infinite</source>
        <extracomment>The error of a run whose values became infinite.</extracomment>
        <translation>infinito</translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Between the last two numbers of a list of schemes: &quot;1, 3 and 5&quot;.</extracomment>
        <translation> y </translation>
    </message>
    <message>
        <source>stable</source>
        <extracomment>A scheme&apos;s verdict in the lab&apos;s table.</extracomment>
        <translation>estable</translation>
    </message>
    <message>
        <source>unstable, x%1 per step</source>
        <translation>inestable, x%1 por paso</translation>
    </message>
    <message>
        <source>, blew up at t = %1</source>
        <translation>, explotó en t = %1</translation>
    </message>
    <message>
        <source> (error then %1)</source>
        <translation> (error entonces %1)</translation>
    </message>
    <message>
        <source>Cancelled: no scheme finished, so none is shown.</source>
        <translation>Cancelado: ningún esquema terminó, así que no se muestra ninguno.</translation>
    </message>
    <message>
        <source>Cancelled: scheme %1 did not finish and is not shown</source>
        <translation>Cancelado: el esquema %1 no terminó y no se muestra</translation>
    </message>
    <message>
        <source>Cancelled: schemes %1 did not finish and are not shown</source>
        <translation>Cancelado: los esquemas %1 no terminaron y no se muestran</translation>
    </message>
    <message>
        <source>Cancelled: every scheme finished</source>
        <translation>Cancelado: todos los esquemas terminaron</translation>
    </message>
    <message>
        <source>; the exact solution was not worked out, so the errors are not known</source>
        <translation>; no se calculó la solución exacta, así que los errores no se conocen</translation>
    </message>
    <message>
        <source>; the reference solution was not worked out, so the errors are not known</source>
        <translation>; no se calculó la solución de referencia, así que los errores no se conocen</translation>
    </message>
    <message>
        <source>Scheme %1 was cancelled before it finished.</source>
        <translation>El esquema %1 se canceló antes de terminar.</translation>
    </message>
    <message>
        <source>Scheme %1 was not run.</source>
        <translation>El esquema %1 no se ejecutó.</translation>
    </message>
    <message>
        <source>Scheme %1 is unstable at Courant number %2</source>
        <translation>El esquema %1 es inestable con número de Courant %2</translation>
    </message>
    <message>
        <source>: waves %1 cells long grow x%2 per step</source>
        <translation>: las ondas de %1 celdas de longitud crecen x%2 por paso</translation>
    </message>
    <message>
        <source>; the run blew up at t = %1</source>
        <translation>; la simulación explotó en t = %1</translation>
    </message>
    <message>
        <source>, before its first recorded time, with an error of %1 then</source>
        <translation>, antes de su primer tiempo registrado, con un error de %1 entonces</translation>
    </message>
    <message>
        <source>fell %1 %</source>
        <extracomment>How an energy changed, in percent: &quot;fell 1.2 %&quot;.</extracomment>
        <translation>bajó un %1 %</translation>
    </message>
    <message>
        <source>rose %1 %</source>
        <translation>subió un %1 %</translation>
    </message>
    <message>
        <source>, where the reference&apos;s %1</source>
        <translation>, mientras que la de la referencia %1</translation>
    </message>
    <message>
        <source>Scheme %1 is dissipative: a wave four cells long keeps %2 of its amplitude per step and travels at %3 of the true speed; the energy balance %4 by t = %5%6.</source>
        <translation>El esquema %1 es disipativo: una onda de cuatro celdas de longitud conserva %2 de su amplitud por paso y viaja a %3 de la velocidad real; el balance de energía %4 hasta t = %5%6.</translation>
    </message>
    <message>
        <source>Scheme %1 is dissipative: a wave four cells long keeps %2 of its amplitude per step and travels at %3 of the true speed; the energy %4 by t = %5%6.</source>
        <translation>El esquema %1 es disipativo: una onda de cuatro celdas de longitud conserva %2 de su amplitud por paso y viaja a %3 de la velocidad real; la energía %4 hasta t = %5%6.</translation>
    </message>
    <message>
        <source> as the reference does (the energy %1 by t = %2%3)</source>
        <translation> como hace la referencia (la energía %1 hasta t = %2%3)</translation>
    </message>
    <message>
        <source> (its balance %1 % by t = %2)</source>
        <translation> (su balance %1 % hasta t = %2)</translation>
    </message>
    <message>
        <source> (%1 % by t = %2)</source>
        <translation> (%1 % hasta t = %2)</translation>
    </message>
    <message>
        <source>Scheme %1 is dispersive: it keeps the energy%2 but a wave four cells long travels at %3 of the true speed, so a sharp pluck trails ripples.</source>
        <translation>El esquema %1 es dispersivo: conserva la energía%2, pero una onda de cuatro celdas de longitud viaja a %3 de la velocidad real, así que una pulsación brusca deja ondulaciones detrás.</translation>
    </message>
    <message>
        <source>Scheme %1 has no Courant limit in theory: some wave grows at every Courant number, however small (it ran at %2).</source>
        <translation>El esquema %1 no tiene límite de Courant en teoría: alguna onda crece con cualquier número de Courant, por pequeño que sea (se ejecutó con %2).</translation>
    </message>
    <message>
        <source>Scheme %1 is stable in theory up to Courant number %2 (it ran at %3).</source>
        <translation>El esquema %1 es estable en teoría hasta el número de Courant %2 (se ejecutó con %3).</translation>
    </message>
    <message>
        <source> The staggered energy it keeps, 1/2 sum Rho h ((Y&apos; - Y) / Dt)^2 + 1/2 sum T h (dY&apos;/h) (dY/h) over a step from Y to Y&apos;, drifts by %1 by t = %2; its physical energy swings between %3 and %4 with the waves: a fluctuation of the measure, not a gain.</source>
        <translation> La energía escalonada que conserva, 1/2 sum Rho h ((Y&apos; - Y) / Dt)^2 + 1/2 sum T h (dY&apos;/h) (dY/h) en un paso de Y a Y&apos;, deriva %1 hasta t = %2; su energía física oscila entre %3 y %4 con las ondas: una fluctuación de la medida, no una ganancia.</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>The maximum density value for the y-axis is shown here.</source>
        <translation>Aquí se muestra el valor máximo de la densidad para el eje y.</translation>
    </message>
    <message>
        <source>The minimum density value for the y-axis is shown here.</source>
        <translation>Aquí se muestra el valor mínimo de la densidad para el eje y.</translation>
    </message>
    <message>
        <source>The maximum velocity value for the y-axis is shown here.</source>
        <translation>Aquí se muestra el valor máximo de la velocidad para el eje y.</translation>
    </message>
    <message>
        <source>The minimum velocity value for the y-axis is shown here.</source>
        <translation>Aquí se muestra el valor mínimo de la velocidad para el eje y.</translation>
    </message>
    <message>
        <source>The maximum transverse displacement value for the y-axis is shown here.</source>
        <translation>Aquí se muestra el valor máximo del desplazamiento transversal para el eje y.</translation>
    </message>
    <message>
        <source>The minimum transverse displacement value for the y-axis is shown here.</source>
        <translation>Aquí se muestra el valor mínimo del desplazamiento transversal para el eje y.</translation>
    </message>
    <message>
        <source>The time corresponding to the plots presently displayed appears in this window.</source>
        <translation>En esta ventana aparece el tiempo que corresponde a las gráficas mostradas.</translation>
    </message>
    <message>
        <source>Enter the displacement of the selected grid cell here.</source>
        <translation>Introduzca aquí el desplazamiento de la celda marcada.</translation>
    </message>
    <message>
        <source>Enter the density (mass per unit length) of the selected grid cell here.</source>
        <translation>Introduzca aquí la densidad (masa por unidad de longitud) de la celda marcada.</translation>
    </message>
    <message>
        <source>Enter the velocity of the selected grid cell here.</source>
        <translation>Introduzca aquí la velocidad de la celda marcada.</translation>
    </message>
    <message>
        <source>The displacement distribution in space-time appears in this window.</source>
        <translation>En esta ventana aparece la distribución del desplazamiento en el espacio-tiempo.</translation>
    </message>
    <message>
        <source>Press to begin the calculation (from the beginning).</source>
        <translation>Pulse para iniciar el cálculo (desde el principio).</translation>
    </message>
    <message>
        <source>Click on this button to print out htis form.</source>
        <translation>Pulse este botón para imprimir este formulario.</translation>
    </message>
    <message>
        <source>Press to stop the calculation and prepare to begin it again.</source>
        <translation>Pulse para detener el cálculo y prepararlo para empezar de nuevo.</translation>
    </message>
    <message>
        <source>Press to continue the vibration calculation</source>
        <translation>Pulse para continuar el cálculo de la vibración</translation>
    </message>
    <message>
        <source>Press to pause the vibration calculation</source>
        <translation>Pulse para pausar el cálculo de la vibración</translation>
    </message>
    <message>
        <source>Enter the number of milliseconds per time step for this run</source>
        <translation>Introduzca el número de milisegundos por paso de tiempo para esta simulación</translation>
    </message>
    <message>
        <source>Enter the number of fundamental periods of vibration for this run</source>
        <translation>Introduzca el número de periodos fundamentales de vibración para esta simulación</translation>
    </message>
    <message>
        <source>Enter the number of snap shots desired per fundamental period of vibration</source>
        <translation>Introduzca el número de instantáneas deseadas por periodo fundamental de vibración</translation>
    </message>
    <message>
        <source>Click here to write plotting data to a disk file (which you will specify).</source>
        <translation>Pulse aquí para guardar los datos de las gráficas en un archivo (que usted indicará).</translation>
    </message>
    <message>
        <source>Click here to write problem set up to a disk file (which you will specify).</source>
        <translation>Pulse aquí para guardar la configuración del problema en un archivo (que usted indicará).</translation>
    </message>
    <message>
        <source>Click here to read problem set up from a disk file (which you will specify).</source>
        <translation>Pulse aquí para leer la configuración del problema de un archivo (que usted indicará).</translation>
    </message>
    <message>
        <source>The plot of the density distribution along the string appears in this window.</source>
        <translation>En esta ventana aparece la gráfica de la distribución de densidad a lo largo de la cuerda.</translation>
    </message>
    <message>
        <source>The number of the difference scheme to be used for the computation is entered here.</source>
        <translation>Aquí se introduce el número del esquema de diferencias que se usará en el cálculo.</translation>
    </message>
    <message>
        <source>Click here to be prompted for your name and a title for this experiment.</source>
        <translation>Pulse aquí para que se le pida su nombre y un título para este experimento.</translation>
    </message>
    <message>
        <source>Click here to set up initial conditions for traveling waves.</source>
        <translation>Pulse aquí para fijar condiciones iniciales de ondas viajeras.</translation>
    </message>
    <message>
        <source>The plot of the velocity appears in this window.</source>
        <translation>En esta ventana aparece la gráfica de la velocidad.</translation>
    </message>
    <message>
        <source>Click here to clear the plotting windows.</source>
        <translation>Pulse aquí para borrar las ventanas de gráficas.</translation>
    </message>
    <message>
        <source>Click here to display multiple plots at a time.</source>
        <translation>Pulse aquí para mostrar varias gráficas a la vez.</translation>
    </message>
    <message>
        <source>Click here to display only a single plot at a time.</source>
        <translation>Pulse aquí para mostrar una sola gráfica a la vez.</translation>
    </message>
    <message>
        <source>The number of the stored state being displayed is shown here.</source>
        <translation>Aquí se muestra el número del estado guardado que se está mostrando.</translation>
    </message>
    <message>
        <source>The plot of the transverse displacement of the string appears in this window.</source>
        <translation>En esta ventana aparece la gráfica del desplazamiento transversal de la cuerda.</translation>
    </message>
    <message>
        <source>Press to deselect all grid cells but the first and the last.</source>
        <translation>Pulse para desmarcar todas las celdas de la malla salvo la primera y la última.</translation>
    </message>
    <message>
        <source>Press to deselect the present grid cell</source>
        <translation>Pulse para desmarcar la celda actual de la malla</translation>
    </message>
    <message>
        <source>Press to select a new grid cell</source>
        <translation>Pulse para marcar una nueva celda de la malla</translation>
    </message>
    <message>
        <source>Enter the number of the selected grid cell</source>
        <translation>Introduzca el número de la celda marcada</translation>
    </message>
    <message>
        <source>enter the number of grid cells here</source>
        <translation>introduzca aquí el número de celdas de la malla</translation>
    </message>
    <message>
        <source>The grayscale plot above shows the space-time distribution of the displacement.</source>
        <translation>La gráfica en escala de grises de arriba muestra la distribución del desplazamiento en el espacio-tiempo.</translation>
    </message>
    <message>
        <source>The plot above shows the density distribution along the string.</source>
        <translation>La gráfica de arriba muestra la distribución de densidad a lo largo de la cuerda.</translation>
    </message>
    <message>
        <source>The plot above shows the velocity distribution.</source>
        <translation>La gráfica de arriba muestra la distribución de velocidad.</translation>
    </message>
    <message>
        <source>The above plot shows the transverse displacement of the string.</source>
        <translation>La gráfica de arriba muestra el desplazamiento transversal de la cuerda.</translation>
    </message>
    <message>
        <source>The value displayed is the transverse displacement of the selected grid cell</source>
        <translation>El valor mostrado es el desplazamiento transversal de la celda marcada</translation>
    </message>
    <message>
        <source>The value displayed is the density (mass per unit length) in the selected grid cell.</source>
        <translation>El valor mostrado es la densidad (masa por unidad de longitud) en la celda marcada.</translation>
    </message>
    <message>
        <source>The value displayed is the velocity in the selected grid cell</source>
        <translation>El valor mostrado es la velocidad en la celda marcada</translation>
    </message>
    <message>
        <source>The number of the difference scheme to be used for the computation appears in the box below.</source>
        <translation>En el cuadro de abajo aparece el número del esquema de diferencias que se usará en el cálculo.</translation>
    </message>
    <message>
        <source>The stored state corresponding to the dump number in the box below is now displayed.</source>
        <translation>Ahora se muestra el estado guardado que corresponde al número del cuadro de abajo.</translation>
    </message>
    <message>
        <source>The value displayed at the left is the number of the selected grid cell</source>
        <translation>El valor mostrado a la izquierda es el número de la celda marcada</translation>
    </message>
    <message>
        <source>The number of mass points may not exceed 5000</source>
        <translation>El número de masas puntuales no puede pasar de 5000</translation>
    </message>
    <message>
        <source>Lumivex Vibrating String Experiment</source>
        <translation>Experimento Lumivex de la cuerda vibrante</translation>
    </message>
    <message>
        <source>Begin</source>
        <comment>cmdBegin</comment>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>PRNT</source>
        <comment>cmdPrint</comment>
        <translation>IMPR</translation>
    </message>
    <message>
        <source>Restart</source>
        <comment>cmdRestart</comment>
        <translation>Reinic.</translation>
    </message>
    <message>
        <source>Continue</source>
        <comment>cmdContinue</comment>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Pause</source>
        <comment>cmdPause</comment>
        <translation>Pausa</translation>
    </message>
    <message>
        <source> Write Plotfile</source>
        <comment>cmdWritePlotFile</comment>
        <translation> Guard. Gráf.</translation>
    </message>
    <message>
        <source> Write Setup</source>
        <comment>cmdWriteSetUp</comment>
        <translation> Guard. Conf.</translation>
    </message>
    <message>
        <source> Read Setup</source>
        <comment>cmdReadSetUp</comment>
        <translation> Leer Config.</translation>
    </message>
    <message>
        <source> Get Title</source>
        <comment>cmdGetTitle</comment>
        <translation> Poner Título</translation>
    </message>
    <message>
        <source>Wave</source>
        <comment>cmdTravelingWave</comment>
        <translation>Onda</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>cmdClearPlots</comment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Multi</source>
        <comment>cmdMultiplePlots</comment>
        <translation>Multi</translation>
    </message>
    <message>
        <source>Single</source>
        <comment>cmdSinglePlots</comment>
        <translation>Única</translation>
    </message>
    <message>
        <source>Reset</source>
        <comment>cmdReset</comment>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Deselect</source>
        <comment>cmdDeselect</comment>
        <translation>Desmarc.</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>cmdSelect</comment>
        <translation>Marcar</translation>
    </message>
    <message>
        <source> Density Grayscale Space-Time</source>
        <comment>lblDensitySpaceTimePlot</comment>
        <translation> Densidad Gris Espacio-Tiempo</translation>
    </message>
    <message>
        <source>Density</source>
        <comment>lblDensityPlot</comment>
        <translation>Densidad</translation>
    </message>
    <message>
        <source> Velocity</source>
        <comment>lblVelocityPlot</comment>
        <translation> Velocidad</translation>
    </message>
    <message>
        <source>Displacement</source>
        <comment>lblDisplacementPlot</comment>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Displacement</source>
        <comment>lblDisplacement</comment>
        <translation>Desplaz.</translation>
    </message>
    <message>
        <source>Density</source>
        <comment>lblDensity</comment>
        <translation>Densidad</translation>
    </message>
    <message>
        <source>     Velocity</source>
        <comment>lblVelocity</comment>
        <translation>    Velocidad</translation>
    </message>
    <message>
        <source>msec per step</source>
        <comment>lblMSec</comment>
        <translation>ms por paso</translation>
    </message>
    <message>
        <source>Periods to Run</source>
        <comment>lblNPeriods</comment>
        <translation>Nº de periodos</translation>
    </message>
    <message>
        <source>Plots per Period</source>
        <comment>lblNPlotsPerPeriod</comment>
        <translation>Gráf./periodo</translation>
    </message>
    <message>
        <source>Scheme Number</source>
        <comment>lblSchemeNumber</comment>
        <translation>Nº Esq.</translation>
    </message>
    <message>
        <source>Stored  State</source>
        <comment>lblStoredState</comment>
        <translation>Estado Guard.</translation>
    </message>
    <message>
        <source>  M Selected</source>
        <comment>lblMSelected</comment>
        <translation>  M Marcada</translation>
    </message>
    <message>
        <source>N Pt. Masses</source>
        <comment>lblNGridCells</comment>
        <translation>N Masas Punt.</translation>
    </message>
    <message>
        <source>Your name and your title for this experiment go here.  To provide this information, just click on the &quot;get title&quot; button at the top middle of this form.   Please note that the current problem time is displayed in the box just above this title.</source>
        <comment>lblStudentID</comment>
        <translation>Aquí van su nombre y su título para este experimento.  Para dar estos datos, pulse el botón &quot;Poner Título&quot; arriba en el centro de este formulario.   Tenga en cuenta que el tiempo actual del problema se muestra en el cuadro justo encima de este título.</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>The cell number that you have selected does not lie on the string.  Please select a cell number from 1 to %1.</source>
        <translation>El número de celda que ha elegido no está en la cuerda.  Elija un número de celda de 1 a %1.</translation>
    </message>
    <message>
        <source>The value of the transverse displacement that you have selected violates the fundamental assumption made by this program that all displacements are small compared to the length of the string (unity).  You are advised to reduce this transverse displacement below the value  0.015  in order to obtain a consistent computation.</source>
        <translation>El valor del desplazamiento transversal que ha elegido viola la hipótesis fundamental de este programa de que todos los desplazamientos son pequeños frente a la longitud de la cuerda (la unidad).  Se le aconseja reducir este desplazamiento transversal por debajo del valor  0.015  para obtener un cálculo coherente.</translation>
    </message>
    <message>
        <source>The density that you have selected is zero, negative or too small.  Please select a density of at least %1.</source>
        <translation>La densidad que ha elegido es cero, negativa o demasiado pequeña.  Elija una densidad de al menos %1.</translation>
    </message>
    <message>
        <source>The displacement and the velocity that you select must be ordinary numbers.</source>
        <translation>El desplazamiento y la velocidad que elija deben ser números normales.</translation>
    </message>
</context>
<context>
    <name>ExactSolution</name>
    <message>
        <source>The exact solution is drawn for a string with both ends fixed and no damping; the Experiment panel has changed that.</source>
        <translation>La solución exacta se dibuja para una cuerda con ambos extremos fijos y sin amortiguamiento; el panel de experimentos ha cambiado eso.</translation>
    </message>
    <message>
        <source>The exact solution is known only for a string of one density throughout; this string&apos;s density varies.</source>
        <translation>La solución exacta solo se conoce para una cuerda de densidad uniforme; la densidad de esta cuerda varía.</translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Density step: reflection and transmission</source>
        <translation>Escalón de densidad: reflexión y transmisión</translation>
    </message>
    <message>
        <source>Heavy bead</source>
        <translation>Cuenta pesada</translation>
    </message>
    <message>
        <source>Travelling pulse</source>
        <translation>Pulso viajero</translation>
    </message>
    <message>
        <source>Standing wave, mode 3</source>
        <translation>Onda estacionaria, modo 3</translation>
    </message>
    <message>
        <source>String of 7 masses</source>
        <translation>Cuerda de 7 masas</translation>
    </message>
    <message>
        <source>Pulse reflecting from a free end</source>
        <translation>Pulso reflejado en un extremo libre</translation>
    </message>
    <message>
        <source>Standing wave driven at resonance</source>
        <translation>Onda estacionaria forzada en resonancia</translation>
    </message>
    <message>
        <source>Damped pluck</source>
        <translation>Pulsación amortiguada</translation>
    </message>
    <message>
        <source>&quot;Infinite&quot; string: open ends</source>
        <translation>Cuerda «infinita»: extremos abiertos</translation>
    </message>
    <message>
        <source>String at tension 4</source>
        <translation>Cuerda con tensión 4</translation>
    </message>
</context>
<context>
    <name>Experiment</name>
    <message>
        <source>%1 must be a number from %2 to %3</source>
        <translation>%1 debe ser un número de %2 a %3</translation>
    </message>
    <message>
        <source>%1 must be a number above 0 and at most %2</source>
        <translation>%1 debe ser un número mayor que 0 y como mucho %2</translation>
    </message>
    <message>
        <source>the drive amplitude</source>
        <translation>la amplitud del excitador</translation>
    </message>
    <message>
        <source>the drive frequency</source>
        <translation>la frecuencia del excitador</translation>
    </message>
    <message>
        <source>the pulse width</source>
        <translation>la anchura del pulso</translation>
    </message>
    <message>
        <source>the damping</source>
        <translation>el amortiguamiento</translation>
    </message>
    <message>
        <source>the tension</source>
        <translation>la tensión</translation>
    </message>
    <message>
        <source>the right end cannot be driven</source>
        <translation>el extremo derecho no puede ser forzado</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>open</source>
        <translation>abierto</translation>
    </message>
    <message>
        <source>driven</source>
        <translation>forzado</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fijo</translation>
    </message>
    <message>
        <source>left end driven: pulse %1 lasting %2</source>
        <translation>extremo izquierdo forzado: pulso %1 de duración %2</translation>
    </message>
    <message>
        <source>left end driven: oscillator %1 at %2</source>
        <translation>extremo izquierdo forzado: oscilador %1 a %2</translation>
    </message>
    <message>
        <source>left end %1</source>
        <translation>extremo izquierdo %1</translation>
    </message>
    <message>
        <source>right end %1</source>
        <translation>extremo derecho %1</translation>
    </message>
    <message>
        <source>damping %1</source>
        <translation>amortiguamiento %1</translation>
    </message>
    <message>
        <source>tension %1</source>
        <translation>tensión %1</translation>
    </message>
    <message>
        <source>physical equation</source>
        <translation>ecuación física</translation>
    </message>
</context>
<context>
    <name>Exports</name>
    <message>
        <source>Export Data as CSV</source>
        <translation>Exportar datos como CSV</translation>
    </message>
    <message>
        <source>Writing the snapshots to %1</source>
        <translation>Escribiendo las instantáneas en %1</translation>
    </message>
    <message>
        <source>Snapshots saved to %1</source>
        <translation>Instantáneas guardadas en %1</translation>
    </message>
    <message>
        <source>Export Current Profiles as CSV</source>
        <translation>Exportar perfiles actuales como CSV</translation>
    </message>
    <message>
        <source>Profiles saved to %1</source>
        <translation>Perfiles guardados en %1</translation>
    </message>
    <message>
        <source>Export Selected Cells as CSV</source>
        <translation>Exportar celdas marcadas como CSV</translation>
    </message>
    <message>
        <source>Selected cells saved to %1</source>
        <translation>Celdas marcadas guardadas en %1</translation>
    </message>
    <message>
        <source>The store holds no snapshots: only the header was written.</source>
        <translation>No hay instantáneas guardadas: solo se escribió la cabecera.</translation>
    </message>
    <message>
        <source>Displacement along the string, x from 0 to 1.</source>
        <translation>Desplazamiento a lo largo de la cuerda, x de 0 a 1.</translation>
    </message>
    <message>
        <source>Density along the string, x from 0 to 1.</source>
        <translation>Densidad a lo largo de la cuerda, x de 0 a 1.</translation>
    </message>
    <message>
        <source>Velocity along the string, x from 0 to 1.</source>
        <translation>Velocidad a lo largo de la cuerda, x de 0 a 1.</translation>
    </message>
    <message>
        <source>%1   Scheme %2   N = %3</source>
        <extracomment>Caption of an exported picture: the time, the difference scheme and the number of cells</extracomment>
        <translation>%1   Esquema %2   N = %3</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Exportar imagen</translation>
    </message>
    <message>
        <source>Draw the picture at 1, 2 or 4 times the size of the screen:</source>
        <translation>Dibujar la imagen a 1, 2 o 4 veces el tamaño de la pantalla:</translation>
    </message>
    <message>
        <source>The picture can be drawn at 1, 2 or 4 times the size of the screen.</source>
        <translation>La imagen puede dibujarse a 1, 2 o 4 veces el tamaño de la pantalla.</translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation>Imagen guardada en %1</translation>
    </message>
    <message>
        <source>Picture of the window copied to the clipboard</source>
        <translation>Imagen de la ventana copiada al portapapeles</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>PNG Image (*.png)|*.png|SVG Image (*.svg)|*.svg|PDF Document (*.pdf)|*.pdf</source>
        <extracomment>File dialog filters: translate the descriptions only, keep every | and every pattern</extracomment>
        <translation>Imagen PNG (*.png)|*.png|Imagen SVG (*.svg)|*.svg|Documento PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>PNG Image (*.png)|*.png</source>
        <extracomment>File dialog filter: translate the description only, keep | and the pattern</extracomment>
        <translation>Imagen PNG (*.png)|*.png</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)|*.svg</source>
        <extracomment>File dialog filter: translate the description only, keep | and the pattern</extracomment>
        <translation>Imagen SVG (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>WAV Files (*.wav)|*.wav|All Files (*.*)|*.*</source>
        <extracomment>File dialog filters: translate the descriptions only, keep every | and every pattern</extracomment>
        <translation>Archivos WAV (*.wav)|*.wav|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <extracomment>File dialog filters: translate the descriptions only, keep every | and every pattern</extracomment>
        <translation>Archivos CSV (*.csv)|*.csv|Todos los archivos (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the data could not be written</source>
        <translation>no se pudieron escribir los datos</translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be saved (a clause with no capital).</extracomment>
        <translation>No se pudo guardar el archivo %1: %2.</translation>
    </message>
    <message>
        <source>The file that was there is unchanged.</source>
        <translation>El archivo que había no ha cambiado.</translation>
    </message>
    <message>
        <source>No file was written.</source>
        <translation>No se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>You screwed up.   </source>
        <translation>Se ha equivocado.   </translation>
    </message>
    <message>
        <source>This input file will be ignored.</source>
        <translation>Este archivo de entrada se ignorará.</translation>
    </message>
    <message>
        <source>I expected to read the string &apos;%1&apos; but got instead %2</source>
        <translation>Esperaba leer la cadena &apos;%1&apos; pero en su lugar encontré %2</translation>
    </message>
    <message>
        <source>I expected a grid size of at least 1 but got instead %1</source>
        <translation>Esperaba un tamaño de malla de al menos 1 pero en su lugar encontré %1</translation>
    </message>
    <message>
        <source>I expected a number of selected cells from 0 to %1 but got instead %2</source>
        <translation>Esperaba un número de celdas marcadas de 0 a %1 pero en su lugar encontré %2</translation>
    </message>
    <message>
        <source>I expected a cell number from 1 to %1 in line %2 but got instead %3</source>
        <translation>Esperaba un número de celda de 1 a %1 en la línea %2 pero en su lugar encontré %3</translation>
    </message>
    <message>
        <source>I expected a density of at least 0.000001 for cell %1 but got instead %2</source>
        <translation>Esperaba una densidad de al menos 0.000001 para la celda %1 pero en su lugar encontré %2</translation>
    </message>
    <message>
        <source>I expected a finite displacement for cell %1 but got instead %2</source>
        <translation>Esperaba un desplazamiento finito para la celda %1 pero en su lugar encontré %2</translation>
    </message>
    <message>
        <source>I expected a finite velocity for cell %1 but got instead %2</source>
        <translation>Esperaba una velocidad finita para la celda %1 pero en su lugar encontré %2</translation>
    </message>
    <message>
        <source>I could not read line %1 of the Experiment block: %2.</source>
        <extracomment>&quot;Experiment&quot; is the block&apos;s title in the file: keep it as it is.</extracomment>
        <translation>No pude leer la línea %1 del bloque Experiment: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no option</source>
        <translation>&apos;%1&apos; no es una opción</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 aparece dos veces</translation>
    </message>
    <message>
        <source>%1 has no value</source>
        <translation>%1 no tiene valor</translation>
    </message>
    <message>
        <source>%1 has more than one value</source>
        <translation>%1 tiene más de un valor</translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <extracomment>%1 is an option of the file, %2 the words it takes (keep them), %3 the text read.</extracomment>
        <translation>%1 debe ser %2, no &apos;%3&apos;</translation>
    </message>
    <message>
        <source>%1 wants a number, not &apos;%2&apos;</source>
        <translation>%1 requiere un número, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the probe must be a cell from 1 to %1, not &apos;%2&apos;</source>
        <translation>la sonda debe ser una celda de 1 a %1, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>I expected to read the string &apos;%1&apos; but the file ended.</source>
        <translation>Esperaba leer la cadena &apos;%1&apos; pero el archivo terminó.</translation>
    </message>
    <message>
        <source>I expected to read the value of &apos;%1&apos; but the file ended.</source>
        <translation>Esperaba leer el valor de &apos;%1&apos; pero el archivo terminó.</translation>
    </message>
    <message>
        <source>I expected to read a number for &apos;%1&apos; but got instead %2</source>
        <translation>Esperaba leer un número para &apos;%1&apos; pero en su lugar encontré %2</translation>
    </message>
    <message>
        <source>I expected to read the null string but the file ended.</source>
        <translation>Esperaba leer la cadena vacía pero el archivo terminó.</translation>
    </message>
    <message>
        <source>I expected to read the null string but got instead %1</source>
        <translation>Esperaba leer la cadena vacía pero en su lugar encontré %1</translation>
    </message>
    <message>
        <source>I expected to read the table heading but the file ended.</source>
        <translation>Esperaba leer la cabecera de la tabla pero el archivo terminó.</translation>
    </message>
    <message>
        <source>I expected to read line %1 but the file ended.</source>
        <translation>Esperaba leer la línea %1 pero el archivo terminó.</translation>
    </message>
    <message>
        <source>I expected to read a number in line %1 but got instead %2</source>
        <translation>Esperaba leer un número en la línea %1 pero en su lugar encontré %2</translation>
    </message>
    <message>
        <source>I could not read %1.</source>
        <translation>No pude leer %1.</translation>
    </message>
    <message>
        <source>I could not read %1: it is larger than %2, more than any setup file holds.</source>
        <extracomment>%1 names what was read (&quot;the file ...&quot;), %2 a size such as &quot;64 MB&quot;.</extracomment>
        <translation>No pude leer %1: ocupa más de %2, más de lo que contiene cualquier archivo de configuración.</translation>
    </message>
    <message>
        <source>I could not open the file %1: it is not a regular file.</source>
        <translation>No pude abrir el archivo %1: no es un archivo normal.</translation>
    </message>
    <message>
        <source>I could not open the file %1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be opened (a clause with no capital).</extracomment>
        <translation>No pude abrir el archivo %1: %2.</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>the file %1</source>
        <extracomment>Stands for the file in &quot;I could not read %1.&quot;; %1 is the file&apos;s name.</extracomment>
        <translation>el archivo %1</translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Click on OK to pause now.  You may then change the number of periods to run to extend the calculation, or you may click on the Restart button to prepare to run it again from the beginning.</source>
        <translation>Pulse Aceptar para pausar ahora.  Después puede cambiar el número de periodos para ampliar el cálculo, o pulsar el botón Reiniciar para prepararlo y empezar de nuevo desde el principio.</translation>
    </message>
    <message>
        <source>The cell number box does not hold a number.  Please type a number into it first.</source>
        <translation>El cuadro del número de celda no contiene un número.  Escriba primero un número en él.</translation>
    </message>
    <message>
        <source>The displacement box does not hold a number.  Please type a number into it first.</source>
        <translation>El cuadro del desplazamiento no contiene un número.  Escriba primero un número en él.</translation>
    </message>
    <message>
        <source>The density box does not hold a number.  Please type a number into it first.</source>
        <translation>El cuadro de la densidad no contiene un número.  Escriba primero un número en él.</translation>
    </message>
    <message>
        <source>The velocity box does not hold a number.  Please type a number into it first.</source>
        <translation>El cuadro de la velocidad no contiene un número.  Escriba primero un número en él.</translation>
    </message>
    <message>
        <source>Enter your name, the date, and a title for this experiment:</source>
        <translation>Escriba su nombre, la fecha y un título para este experimento:</translation>
    </message>
    <message>
        <source>Get ID and Title</source>
        <extracomment>Title of the input box of the Get Title button.</extracomment>
        <translation>Nombre y título</translation>
    </message>
    <message>
        <source>The form can be printed by invoking the Windows method for capturing the screen contents and placing it on the clipboard.  To capture just the active form, press Alt and PrntScrn simultaneously.  To capture the entire screen, press only PrntScrn.  Then open a WORD document and paste the contents of the clipboard into it.  The document can then itself be printed.</source>
        <extracomment>The Print button&apos;s box. Alt and PrntScrn are the keys&apos; names on the keyboard.</extracomment>
        <translation>El formulario puede imprimirse con el método de Windows para capturar el contenido de la pantalla y ponerlo en el portapapeles.  Para capturar solo el formulario activo, pulse a la vez Alt e Impr Pant.  Para capturar toda la pantalla, pulse solo Impr Pant.  Después abra un documento de WORD y pegue en él el contenido del portapapeles.  Luego puede imprimirse el propio documento.</translation>
    </message>
    <message>
        <source>The probe cell must be 0 (a quarter along the string) or a cell from 1 to %1.</source>
        <translation>La celda sonda debe ser 0 (a un cuarto de la cuerda) o una celda de 1 a %1.</translation>
    </message>
    <message>
        <source>The second probe cell must be 0 (none) or a cell from 1 to %1.</source>
        <translation>La segunda celda sonda debe ser 0 (ninguna) o una celda de 1 a %1.</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <extracomment>File dialog filter description; keep the pattern in brackets.</extracomment>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <extracomment>File dialog filter description; keep the pattern in brackets.</extracomment>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Write Setup File</source>
        <translation>Guardar archivo de configuración</translation>
    </message>
    <message>
        <source>Write Plot File</source>
        <translation>Guardar archivo de gráficas</translation>
    </message>
    <message>
        <source>Writing the plot file %1</source>
        <translation>Escribiendo el archivo de gráficas %1</translation>
    </message>
    <message>
        <source>Read Setup File</source>
        <translation>Leer archivo de configuración</translation>
    </message>
    <message>
        <source>The modes give the string its start shape, so they can only be applied before a run begins.  Click on Restart first.</source>
        <translation>Los modos dan a la cuerda su forma inicial, así que solo pueden aplicarse antes de que empiece una simulación.  Pulse primero Reiniciar.</translation>
    </message>
    <message>
        <source>Only modes 1 to %1 can be set.</source>
        <translation>Solo pueden fijarse los modos 1 a %1.</translation>
    </message>
    <message>
        <source>The amplitude of mode %1 must be a number from -1 to 1.</source>
        <translation>La amplitud del modo %1 debe ser un número de -1 a 1.</translation>
    </message>
    <message>
        <source>The phase of mode %1 must be an ordinary number.</source>
        <translation>La fase del modo %1 debe ser un número normal.</translation>
    </message>
    <message>
        <source>Do you really want to plot all stored states on top of each other?  Type &apos;yes&apos; or &apos;no&apos;</source>
        <extracomment>The box at the end of a run. The answer is read in English: keep &apos;yes&apos; and &apos;no&apos;.</extracomment>
        <translation>¿De verdad quiere representar todos los estados guardados uno encima de otro?  Escriba &apos;yes&apos; (sí) o &apos;no&apos;</translation>
    </message>
    <message>
        <source>Plot it all?</source>
        <extracomment>Title of the box at the end of a run.</extracomment>
        <translation>¿Representarlo todo?</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Tonvale speaks this language from its next start.</source>
        <translation>Tonvale usará este idioma a partir del próximo inicio.</translation>
    </message>
    <message>
        <source>Same as the System</source>
        <translation>Igual que el sistema</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>The set-up has changed since it was last written or read. Write it to a setup file before quitting?</source>
        <translation>La configuración ha cambiado desde la última vez que se guardó o se leyó. ¿Guardarla en un archivo de configuración antes de salir?</translation>
    </message>
</context>
<context>
    <name>Run</name>
    <message>
        <source>Oh Gosh!  You have not selected a valid difference scheme number.<byte value="xd"/>
Type one in now, please.</source>
        <translation>¡Caramba!  No ha elegido un número de esquema de diferencias válido.<byte value="xd"/>
Escriba uno ahora, por favor.</translation>
    </message>
    <message>
        <source>Difference Scheme?</source>
        <translation>¿Esquema de diferencias?</translation>
    </message>
</context>
<context>
    <name>Schemes</name>
    <message>
        <source>trapezoidal</source>
        <translation>trapezoidal</translation>
    </message>
    <message>
        <source>symplectic Euler</source>
        <translation>Euler simpléctico</translation>
    </message>
    <message>
        <source>smoothed</source>
        <translation>suavizado</translation>
    </message>
    <message>
        <source>wide smoothing</source>
        <translation>suavizado amplio</translation>
    </message>
    <message>
        <source>stretched</source>
        <translation>estirado</translation>
    </message>
</context>
<context>
    <name>SetUpMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Back to &amp;Set-Up</source>
        <translation>&amp;Volver a la configuración</translation>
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
        <translation>El archivo de preferencias %1 no es un archivo normal: la ventana arranca con sus valores predeterminados y esta vez no guarda preferencias.</translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>The grid size is outside 1..5001.</source>
        <translation>El tamaño de la malla está fuera de 1..5001.</translation>
    </message>
    <message>
        <source>The difference scheme %1 is not one of the schemes 1 to 5.</source>
        <translation>El esquema de diferencias %1 no es uno de los esquemas 1 a 5.</translation>
    </message>
    <message>
        <source>The string has no wave speed at cell 1.</source>
        <translation>La cuerda no tiene velocidad de onda en la celda 1.</translation>
    </message>
    <message>
        <source>The string takes no time step.</source>
        <translation>La cuerda no da ningún paso de tiempo.</translation>
    </message>
    <message>
        <source>The run records no probe samples.</source>
        <translation>La simulación no registra muestras de la sonda.</translation>
    </message>
    <message>
        <source>The run blew up at t=%1, %2 s into the sound; the sound stops there.</source>
        <extracomment>%1 is the time of the run, %2 seconds into the sound (&quot;s&quot; is the unit).</extracomment>
        <translation>La simulación explotó en t=%1, a los %2 s del sonido; el sonido se detiene ahí.</translation>
    </message>
    <message>
        <source>the pitch must be a number of hertz from %1 to %2</source>
        <translation>el tono debe ser un número de hercios de %1 a %2</translation>
    </message>
    <message>
        <source>the sound&apos;s length must be a number of seconds from %1 to %2</source>
        <translation>la duración del sonido debe ser un número de segundos de %1 a %2</translation>
    </message>
    <message>
        <source>The string is at rest: the sound is silent.</source>
        <translation>La cuerda está en reposo: el sonido es silencio.</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>largest error %1</source>
        <extracomment>The status line: the largest difference from the exact solution, &quot;largest error 0.0123&quot;</extracomment>
        <translation>error máximo %1</translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>The state of the run, first in the status line (bold, about 10 characters)</extracomment>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En marcha</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The time reached and the end time of the run, &quot;0.25 of 4.0&quot;</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Snapshot %1: t = %2 (run at %3)</source>
        <translation>Instantánea %1: t = %2 (simulación en %3)</translation>
    </message>
    <message>
        <source>t = %1</source>
        <extracomment>The time of the run in the status line; t is the time of the wave equation</extracomment>
        <translation>t = %1</translation>
    </message>
    <message>
        <source>Scheme %1</source>
        <extracomment>The number of the difference scheme in the status line</extracomment>
        <translation>Esquema %1</translation>
    </message>
    <message>
        <source>Multi</source>
        <extracomment>Status line: each new plot is drawn over the earlier ones (one short word)</extracomment>
        <translation>Multi</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Única</translation>
    </message>
    <message>
        <source>%1 snapshot</source>
        <translation>%1 instantánea</translation>
    </message>
    <message>
        <source>%1 snapshots</source>
        <translation>%1 instantáneas</translation>
    </message>
    <message>
        <source>Press Restart to start again from t = 0</source>
        <translation>Pulse Reiniciar para empezar de nuevo desde t = 0</translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>Open E&amp;xample</source>
        <translation>Abrir e&amp;jemplo</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>Find the previous match (Shift+F3)</source>
        <translation>Buscar la coincidencia anterior (Shift+F3)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Find the next match (F3)</source>
        <translation>Buscar la coincidencia siguiente (F3)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation>Cerrar la barra de búsqueda (Escape)</translation>
    </message>
    <message>
        <source>From the end</source>
        <translation>Desde el final</translation>
    </message>
    <message>
        <source>From the top</source>
        <translation>Desde el principio</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Tonvale user guide</source>
        <translation>Guía del usuario de Tonvale</translation>
    </message>
    <message>
        <source>The example %1 cannot be found.  Please read it with Read Setup from the examples folder.</source>
        <translation>No se encuentra el ejemplo %1.  Léalo con Leer configuración desde la carpeta de ejemplos.</translation>
    </message>
</context>
<context>
    <name>tonvale::DesktopWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Read Setup…</source>
        <translation>&amp;Leer configuración…</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Write Setup…</source>
        <translation>&amp;Guardar configuración…</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Write &amp;Plot File…</source>
        <translation>Guardar a&amp;rchivo de gráficas…</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Export &amp;Picture</source>
        <translation>Exportar &amp;imagen</translation>
    </message>
    <message>
        <source>&amp;Whole Window…</source>
        <translation>Ventana &amp;completa…</translation>
    </message>
    <message>
        <source>&amp;Displacement…</source>
        <translation>&amp;Desplazamiento…</translation>
    </message>
    <message>
        <source>De&amp;nsity…</source>
        <translation>De&amp;nsidad…</translation>
    </message>
    <message>
        <source>&amp;Velocity…</source>
        <translation>&amp;Velocidad…</translation>
    </message>
    <message>
        <source>&amp;Space-Time…</source>
        <translation>&amp;Espacio-tiempo…</translation>
    </message>
    <message>
        <source>Displacement with &amp;Axes and Caption…</source>
        <translation>Desplazamiento con e&amp;jes y rótulo…</translation>
    </message>
    <message>
        <source>Density with A&amp;xes and Caption…</source>
        <translation>Densidad con ejes &amp;y rótulo…</translation>
    </message>
    <message>
        <source>Velocity with Axe&amp;s and Caption…</source>
        <translation>Velocidad con ejes y &amp;rótulo…</translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation>&amp;Copiar imagen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Export &amp;Data as CSV…</source>
        <translation>Exportar &amp;datos como CSV…</translation>
    </message>
    <message>
        <source>Export C&amp;urrent Profiles as CSV…</source>
        <translation>Exportar &amp;perfiles actuales como CSV…</translation>
    </message>
    <message>
        <source>Export Se&amp;lected Cells as CSV…</source>
        <translation>Exportar celdas &amp;marcadas como CSV…</translation>
    </message>
    <message>
        <source>Open R&amp;ecent</source>
        <translation>Abrir reci&amp;ente</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>E&amp;jecutar</translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Reiniciar</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>Pa&amp;so</translation>
    </message>
    <message>
        <source>Send P&amp;ulse</source>
        <translation>&amp;Enviar pulso</translation>
    </message>
    <message>
        <source>Default E&amp;xperiment</source>
        <translation>E&amp;xperimento predeterminado</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continuar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Scheme &amp;Lab</source>
        <translation>&amp;Laboratorio de esquemas</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>E&amp;xperiment Panel</source>
        <translation>Panel de e&amp;xperimentos</translation>
    </message>
    <message>
        <source>Show &amp;Exact Solution</source>
        <translation>&amp;Mostrar solución exacta</translation>
    </message>
    <message>
        <source>&amp;High-Contrast Captions</source>
        <translation>Rótulos de alto &amp;contraste</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>&amp;Ampliar</translation>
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
        <translation>&amp;Reducir</translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+-</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Tamaño real</translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation>Ctrl+0</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation>&amp;Guía del usuario</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>Atajos de &amp;teclado</translation>
    </message>
    <message>
        <source>&amp;About Tonvale</source>
        <translation>&amp;Acerca de Tonvale</translation>
    </message>
    <message>
        <source>Pause / Continue</source>
        <translation>Pausa / Continuar</translation>
    </message>
    <message>
        <source>The file %1 is not a regular file.  It has been taken off the list of recent files.</source>
        <translation>El archivo %1 no es un archivo normal.  Se ha quitado de la lista de archivos recientes.</translation>
    </message>
    <message>
        <source>The file %1 is no longer there.  It has been taken off the list of recent files.</source>
        <translation>El archivo %1 ya no existe.  Se ha quitado de la lista de archivos recientes.</translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation>Atajos de teclado:</translation>
    </message>
    <message>
        <source>Tab and Shift+Tab move between the fields, scroll bars, buttons and plots.  Enter or Space presses a button; the arrow keys move a scroll bar; Left and Right on a plot select the neighbouring cell.</source>
        <translation>Tab y Shift+Tab pasan de uno a otro entre los campos, las barras deslizantes, los botones y las gráficas.  Intro o Espacio pulsa un botón; las teclas de flecha mueven una barra deslizante; Izquierda y Derecha sobre una gráfica marcan la celda vecina.</translation>
    </message>
</context>
<context>
    <name>tonvale::ExperimentPanel</name>
    <message>
        <source>Experiment</source>
        <translation>Experimento</translation>
    </message>
    <message>
        <source>Experiment panel</source>
        <translation>Panel de experimentos</translation>
    </message>
    <message>
        <source>Left end</source>
        <translation>Extremo izquierdo</translation>
    </message>
    <message>
        <source>What the left end does: fixed (held at 0), free (a ring on a rod), open (waves leave) or driven (follows the driver below)</source>
        <translation>Qué hace el extremo izquierdo: fijo (sujeto en 0), libre (un anillo en una varilla), abierto (las ondas salen) o forzado (sigue al excitador de abajo)</translation>
    </message>
    <message>
        <source>Right end</source>
        <translation>Extremo derecho</translation>
    </message>
    <message>
        <source>What the right end does: fixed (held at 0), free (a ring on a rod) or open (waves leave)</source>
        <translation>Qué hace el extremo derecho: fijo (sujeto en 0), libre (un anillo en una varilla) o abierto (las ondas salen)</translation>
    </message>
    <message>
        <source>Driver</source>
        <translation>Excitador</translation>
    </message>
    <message>
        <source>Drive amplitude</source>
        <translation>Amplitud del excitador</translation>
    </message>
    <message>
        <source>The driver&apos;s amplitude A: the height of the oscillation or the pulse</source>
        <translation>La amplitud A del excitador: la altura de la oscilación o del pulso</translation>
    </message>
    <message>
        <source>Drive frequency</source>
        <translation>Frecuencia del excitador</translation>
    </message>
    <message>
        <source>The oscillator&apos;s frequency f, in cycles per unit of time</source>
        <translation>La frecuencia f del oscilador, en ciclos por unidad de tiempo</translation>
    </message>
    <message>
        <source>Pulse width</source>
        <translation>Anchura del pulso</translation>
    </message>
    <message>
        <source>How long the pulse lasts, in units of time</source>
        <translation>Cuánto dura el pulso, en unidades de tiempo</translation>
    </message>
    <message>
        <source>Send &amp;Pulse</source>
        <translation>Enviar &amp;pulso</translation>
    </message>
    <message>
        <source>Send pulse</source>
        <translation>Enviar pulso</translation>
    </message>
    <message>
        <source>Sends a new pulse from the left end now</source>
        <translation>Envía ahora un nuevo pulso desde el extremo izquierdo</translation>
    </message>
    <message>
        <source>Damping</source>
        <translation>Amortiguamiento</translation>
    </message>
    <message>
        <source>Damping b per unit mass, 0 or more: a free mode decays as e^(-bt/2)</source>
        <translation>Amortiguamiento b por unidad de masa, 0 o más: un modo libre decae como e^(-bt/2)</translation>
    </message>
    <message>
        <source>Tension</source>
        <translation>Tensión</translation>
    </message>
    <message>
        <source>The string&apos;s tension T; every cell&apos;s wave speed is √(T/ρ). Periods to Run still counts units of time</source>
        <translation>La tensión T de la cuerda; la velocidad de onda de cada celda es √(T/ρ). Nº de periodos sigue contando unidades de tiempo</translation>
    </message>
    <message>
        <source>String&apos;s equation</source>
        <translation>Ecuación de la cuerda</translation>
    </message>
    <message>
        <source>designed: the velocity changes by d/dx(c² dy/dx); physical: ρ y_tt = d/dx(T dy/dx), as a real string whose density varies</source>
        <translation>de diseño: la velocidad cambia según d/dx(c² dy/dx); física: ρ y_tt = d/dx(T dy/dx), como una cuerda real cuya densidad varía</translation>
    </message>
    <message>
        <source>Probe cell</source>
        <translation>Celda sonda</translation>
    </message>
    <message>
        <source>The cell the probe records after every step of a run; 0 records the cell a quarter along the string</source>
        <translation>La celda que registra la sonda tras cada paso de una simulación; 0 registra la celda situada a un cuarto de la cuerda</translation>
    </message>
    <message>
        <source>quarter along</source>
        <translation>a un cuarto</translation>
    </message>
    <message>
        <source>&amp;Modes…</source>
        <translation>&amp;Modos…</translation>
    </message>
    <message>
        <source>Modes</source>
        <translation>Modos</translation>
    </message>
    <message>
        <source>Opens the mode editor: the start shape from the amplitudes and phases of the string&apos;s modes 1 to 20, with each mode&apos;s frequency</source>
        <translation>Abre el editor de modos: la forma inicial a partir de las amplitudes y fases de los modos 1 a 20 de la cuerda, con la frecuencia de cada modo</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Extremos</translation>
    </message>
    <message>
        <source>&amp;Left end:</source>
        <translation>Extremo &amp;izquierdo:</translation>
    </message>
    <message>
        <source>&amp;Right end:</source>
        <translation>Extremo &amp;derecho:</translation>
    </message>
    <message>
        <source>Driver of the left end</source>
        <translation>Excitador del extremo izquierdo</translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation>&amp;Tipo:</translation>
    </message>
    <message>
        <source>&amp;Amplitude:</source>
        <translation>&amp;Amplitud:</translation>
    </message>
    <message>
        <source>&amp;Frequency:</source>
        <translation>&amp;Frecuencia:</translation>
    </message>
    <message>
        <source>Pulse &amp;width:</source>
        <translation>A&amp;nchura del pulso:</translation>
    </message>
    <message>
        <source>String</source>
        <translation>Cuerda</translation>
    </message>
    <message>
        <source>&amp;Damping:</source>
        <translation>Amorti&amp;guamiento:</translation>
    </message>
    <message>
        <source>&amp;Tension:</source>
        <translation>T&amp;ensión:</translation>
    </message>
    <message>
        <source>&amp;Equation:</source>
        <translation>E&amp;cuación:</translation>
    </message>
    <message>
        <source>Pro&amp;be cell:</source>
        <translation>Celda &amp;sonda:</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fijo</translation>
    </message>
    <message>
        <source>free</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>open</source>
        <translation>abierto</translation>
    </message>
    <message>
        <source>driven</source>
        <translation>forzado</translation>
    </message>
    <message>
        <source>How the driven left end moves: an oscillator A sin(2πft) from the start of the run, or one smooth pulse at the start and at each Send Pulse</source>
        <translation>Cómo se mueve el extremo izquierdo forzado: un oscilador A sin(2πft) desde el inicio de la simulación, o un pulso suave al inicio y en cada Enviar pulso</translation>
    </message>
    <message>
        <source>oscillator</source>
        <translation>oscilador</translation>
    </message>
    <message>
        <source>pulse</source>
        <translation>pulso</translation>
    </message>
    <message>
        <source>designed</source>
        <translation>de diseño</translation>
    </message>
    <message>
        <source>physical</source>
        <translation>física</translation>
    </message>
</context>
<context>
    <name>tonvale::LabCharts</name>
    <message>
        <source>scheme %1</source>
        <extracomment>A scheme&apos;s name in the lab&apos;s chart legends.</extracomment>
        <translation>esquema %1</translation>
    </message>
    <message>
        <source>exact</source>
        <extracomment>Legend of the exact solution&apos;s curve.</extracomment>
        <translation>exacta</translation>
    </message>
    <message>
        <source>reference</source>
        <translation>referencia</translation>
    </message>
    <message>
        <source>scheme %1 blew up</source>
        <translation>esquema %1 explotó</translation>
    </message>
    <message>
        <source>Displacement</source>
        <extracomment>Tab of the lab&apos;s chart of the string&apos;s shape at one time.</extracomment>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Tab of the lab&apos;s chart of each scheme&apos;s error over time.</extracomment>
        <translation>Error</translation>
    </message>
    <message>
        <source>Energy</source>
        <extracomment>Tab of the lab&apos;s chart of the energy drift over time.</extracomment>
        <translation>Energía</translation>
    </message>
    <message>
        <source>Amplification</source>
        <extracomment>Tab of the lab&apos;s chart of what one step does to a wave.</extracomment>
        <translation>Amplificación</translation>
    </message>
    <message>
        <source>Modes</source>
        <extracomment>Tab of the lab&apos;s chart of the mode amplitudes.</extracomment>
        <translation>Modos</translation>
    </message>
    <message>
        <source>Probe</source>
        <extracomment>Tab of the lab&apos;s chart of the probe cell&apos;s displacement over time.</extracomment>
        <translation>Sonda</translation>
    </message>
    <message>
        <source>Convergence</source>
        <extracomment>Tab of the lab&apos;s chart of the error on finer grids.</extracomment>
        <translation>Convergencia</translation>
    </message>
    <message>
        <source>scheme %1 kept energy</source>
        <translation>esquema %1, energía conservada</translation>
    </message>
    <message>
        <source>time</source>
        <extracomment>Title of the time axis of the lab&apos;s charts.</extracomment>
        <translation>tiempo</translation>
    </message>
    <message>
        <source>error / largest |Y(0)|</source>
        <translation>error / máximo |Y(0)|</translation>
    </message>
    <message>
        <source>energy drift E(t)/E(0) - 1</source>
        <translation>deriva de energía E(t)/E(0) - 1</translation>
    </message>
    <message>
        <source>Y at cell %1</source>
        <translation>Y en la celda %1</translation>
    </message>
    <message>
        <source>Displacement at t = %1</source>
        <translation>Desplazamiento en t = %1</translation>
    </message>
    <message>
        <source>; scheme %1 stopped at t = %2</source>
        <translation>; el esquema %1 se detuvo en t = %2</translation>
    </message>
    <message>
        <source>cell</source>
        <extracomment>Title of the displacement chart&apos;s horizontal axis: the cell number.</extracomment>
        <translation>celda</translation>
    </message>
    <message>
        <source>displacement Y</source>
        <translation>desplazamiento Y</translation>
    </message>
    <message>
        <source>Mode amplitudes at t = %1</source>
        <translation>Amplitudes de los modos en t = %1</translation>
    </message>
    <message>
        <source>Mode amplitudes are shown for up to %1 cells</source>
        <translation>Las amplitudes de los modos se muestran hasta %1 celdas</translation>
    </message>
    <message>
        <source>mode number m</source>
        <translation>número de modo m</translation>
    </message>
    <message>
        <source>|amplitude|</source>
        <translation>|amplitud|</translation>
    </message>
    <message>
        <source>phase speed %1</source>
        <translation>velocidad de fase %1</translation>
    </message>
    <message>
        <source>closed form %1</source>
        <translation>forma cerrada %1</translation>
    </message>
    <message>
        <source>closed-form phase speed %1</source>
        <translation>velocidad de fase en forma cerrada %1</translation>
    </message>
    <message>
        <source>|G| = 1</source>
        <translation>|G| = 1</translation>
    </message>
    <message>
        <source>Amplification |G| (solid) and phase-speed ratio (dotted) at Courant number %1, measured by steps of the schemes; closed forms thin and dashed</source>
        <translation>Amplificación |G| (continua) y razón de velocidades de fase (punteada) con número de Courant %1, medidas con pasos de los esquemas; formas cerradas finas y a trazos</translation>
    </message>
    <message>
        <source>k h (radians per cell)</source>
        <translation>k h (radianes por celda)</translation>
    </message>
    <message>
        <source>|G|; phase speed</source>
        <translation>|G|; velocidad de fase</translation>
    </message>
    <message>
        <source>Convergence: press Convergence to run the grids</source>
        <translation>Convergencia: pulse Convergencia para ejecutar las mallas</translation>
    </message>
    <message>
        <source>no order</source>
        <translation>sin orden</translation>
    </message>
    <message>
        <source>order %1</source>
        <translation>orden %1</translation>
    </message>
    <message>
        <source>order %1 slope</source>
        <translation>pendiente de orden %1</translation>
    </message>
    <message>
        <source>Largest error against cell width h = 1/(N+1), grids of %1 cells</source>
        <translation>Error máximo frente al ancho de celda h = 1/(N+1), mallas de %1 celdas</translation>
    </message>
    <message>
        <source>cell width h</source>
        <translation>ancho de celda h</translation>
    </message>
    <message>
        <source>largest error / largest |Y(0)|</source>
        <translation>error máximo / máximo |Y(0)|</translation>
    </message>
</context>
<context>
    <name>tonvale::LabWindow</name>
    <message>
        <source>The lab has no results yet: press Run first.</source>
        <translation>El laboratorio aún no tiene resultados: pulse primero Ejecutar.</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <extracomment>File dialog filter: translate the descriptions, keep the bars and the patterns.</extracomment>
        <translation>Archivos CSV (*.csv)|*.csv|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>scheme %1</source>
        <extracomment>A scheme&apos;s name in the lab: its check box and the table&apos;s first column.</extracomment>
        <translation>esquema %1</translation>
    </message>
    <message>
        <source>Scheme lab</source>
        <translation>Laboratorio de esquemas</translation>
    </message>
    <message>
        <source>exact / reference</source>
        <extracomment>The check box that shows the exact (or the reference) solution&apos;s curves.</extracomment>
        <translation>exacta / referencia</translation>
    </message>
    <message>
        <source>Courant factor</source>
        <translation>Factor de Courant</translation>
    </message>
    <message>
        <source>0.5 = the main window</source>
        <translation>0.5 = la ventana principal</translation>
    </message>
    <message>
        <source>(0.5 = the main window)</source>
        <translation>(0.5 = la ventana principal)</translation>
    </message>
    <message>
        <source>end time</source>
        <extracomment>Label of the field of the time the runs end at.</extracomment>
        <translation>tiempo final</translation>
    </message>
    <message>
        <source>Problem time at which the runs end</source>
        <translation>Tiempo del problema en el que terminan las simulaciones</translation>
    </message>
    <message>
        <source>probe cell</source>
        <extracomment>Label of the field of the cell whose displacement is charted.</extracomment>
        <translation>celda sonda</translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>Button that runs the five schemes; short.</extracomment>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Convergence</source>
        <translation>Convergencia</translation>
    </message>
    <message>
        <source>Runs the set-up on finer and coarser grids for the observed order</source>
        <translation>Ejecuta la configuración en mallas más finas y más gruesas para obtener el orden observado</translation>
    </message>
    <message>
        <source>Follow</source>
        <extracomment>Check box: run again when the main window changes; short.</extracomment>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Run again whenever the set-up in the main window changes</source>
        <translation>Ejecutar de nuevo cada vez que cambie la configuración de la ventana principal</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>Button with the menu of the lab&apos;s exports; short.</extracomment>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Saves the chart on show as a picture, or the table or the series as CSV</source>
        <translation>Guarda la gráfica visible como imagen, o la tabla o las series como CSV</translation>
    </message>
    <message>
        <source>Export chart as PNG…</source>
        <translation>Exportar gráfica como PNG…</translation>
    </message>
    <message>
        <source>Export chart as SVG…</source>
        <translation>Exportar gráfica como SVG…</translation>
    </message>
    <message>
        <source>Export table as CSV…</source>
        <translation>Exportar tabla como CSV…</translation>
    </message>
    <message>
        <source>Export series as CSV…</source>
        <translation>Exportar series como CSV…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Run compares the five schemes on the main window&apos;s string.</source>
        <translation>Ejecutar compara los cinco esquemas en la cuerda de la ventana principal.</translation>
    </message>
    <message>
        <source>time</source>
        <extracomment>Label of the slider that picks the time shown; short.</extracomment>
        <translation>tiempo</translation>
    </message>
    <message>
        <source>scheme</source>
        <extracomment>Heading of the lab table&apos;s first column; short.</extracomment>
        <translation>esquema</translation>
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
        <translation>veredicto</translation>
    </message>
    <message>
        <source>error after
1 period</source>
        <translation>error tras
1 periodo</translation>
    </message>
    <message>
        <source>error
at end</source>
        <translation>error
al final</translation>
    </message>
    <message>
        <source>energy drift
at end</source>
        <translation>deriva de energía
al final</translation>
    </message>
    <message>
        <source>observed
order</source>
        <translation>orden
observado</translation>
    </message>
    <message>
        <source>wall
time (s)</source>
        <translation>tiempo
real (s)</translation>
    </message>
    <message>
        <source>Courant limit
in theory</source>
        <translation>límite de Courant
en teoría</translation>
    </message>
    <message>
        <source>kept energy
drift at end</source>
        <translation>deriva de energía
conservada al final</translation>
    </message>
    <message>
        <source>Running the five schemes…</source>
        <translation>Ejecutando los cinco esquemas…</translation>
    </message>
    <message>
        <source>Running the convergence grids…</source>
        <translation>Ejecutando las mallas de convergencia…</translation>
    </message>
    <message>
        <source>Not run: %1</source>
        <translation>No ejecutado: %1</translation>
    </message>
    <message>
        <source>%1 cells to t = %2, errors against the exact solution</source>
        <translation>%1 celdas hasta t = %2, errores frente a la solución exacta</translation>
    </message>
    <message>
        <source>%1 cells to t = %2, errors against the reference solution</source>
        <translation>%1 celdas hasta t = %2, errores frente a la solución de referencia</translation>
    </message>
    <message>
        <source>Convergence not run: %1</source>
        <translation>Convergencia no ejecutada: %1</translation>
    </message>
    <message>
        <source>Convergence cancelled.</source>
        <translation>Convergencia cancelada.</translation>
    </message>
    <message>
        <source>Orders from the grids of %1 cells</source>
        <translation>Órdenes a partir de las mallas de %1 celdas</translation>
    </message>
    <message>
        <source>The exact solution is what the continuous string does: its initial shape splits into two waves that run apart, reflect upside down at the fixed ends and meet again after one period. The schemes step the string&apos;s cells in time instead; the Courant factor sets how far a wave may travel in one step, as a fraction of a cell (c Dt / h). Where the density varies there is no exact solution, and a reference solved on a much finer grid stands in for it.</source>
        <translation>La solución exacta es lo que hace la cuerda continua: su forma inicial se divide en dos ondas que se separan, se reflejan invertidas en los extremos fijos y se juntan de nuevo tras un periodo. Los esquemas, en cambio, hacen avanzar en el tiempo las celdas de la cuerda; el factor de Courant fija cuánto puede viajar una onda en un paso, como fracción de una celda (c Dt / h). Donde la densidad varía no hay solución exacta, y la sustituye una referencia resuelta en una malla mucho más fina.</translation>
    </message>
    <message>
        <source>The run is long: the charts and the table show every %1th snapshot (and the end of the first period and of the run), so the error at the end is the error at the run&apos;s last time, and the largest error is that of the times shown.</source>
        <translation>La simulación es larga: las gráficas y la tabla muestran una de cada %1 instantáneas (y el final del primer periodo y de la simulación), así que el error al final es el error en el último tiempo de la simulación, y el error máximo es el de los tiempos mostrados.</translation>
    </message>
    <message>
        <source>Truth: %1</source>
        <translation>Solución de comparación: %1</translation>
    </message>
    <message>
        <source>The energy drift of a scheme is its balance: the energy&apos;s change less the driver&apos;s work, plus what left through an open end and what damping took, relative to the energy at the start. The truth&apos;s drift is the change of its own energy.</source>
        <translation>La deriva de energía de un esquema es su balance: el cambio de la energía menos el trabajo del excitador, más lo que salió por un extremo abierto y lo que se llevó el amortiguamiento, relativo a la energía inicial. La deriva de la solución de comparación es el cambio de su propia energía.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>SVG Image (*.svg)|*.svg</source>
        <translation>Imagen SVG (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>Export Chart as SVG</source>
        <translation>Exportar gráfica como SVG</translation>
    </message>
    <message>
        <source>PNG Image (*.png)|*.png</source>
        <translation>Imagen PNG (*.png)|*.png</translation>
    </message>
    <message>
        <source>Export Chart as PNG</source>
        <translation>Exportar gráfica como PNG</translation>
    </message>
    <message>
        <source>Chart saved to %1</source>
        <translation>Gráfica guardada en %1</translation>
    </message>
    <message>
        <source>Export Table as CSV</source>
        <translation>Exportar tabla como CSV</translation>
    </message>
    <message>
        <source>Table saved to %1</source>
        <translation>Tabla guardada en %1</translation>
    </message>
    <message>
        <source>Export Series as CSV</source>
        <translation>Exportar series como CSV</translation>
    </message>
    <message>
        <source>Series saved to %1</source>
        <translation>Series guardadas en %1</translation>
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
        <translation>Modos</translation>
    </message>
    <message>
        <source>Mode editor</source>
        <translation>Editor de modos</translation>
    </message>
    <message>
        <source>Modes of the string</source>
        <translation>Modos de la cuerda</translation>
    </message>
    <message>
        <source>The start shape as a sum of the string&apos;s modes: each mode&apos;s amplitude and its phase in degrees (0: displacement only, 90: velocity only). Empty cells are 0</source>
        <translation>La forma inicial como suma de los modos de la cuerda: la amplitud de cada modo y su fase en grados (0: solo desplazamiento, 90: solo velocidad). Las casillas vacías valen 0</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitud</translation>
    </message>
    <message>
        <source>Phase (°)</source>
        <translation>Fase (°)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>How far the mode moves the string, from -1 to 1</source>
        <translation>Cuánto desplaza el modo a la cuerda, de -1 a 1</translation>
    </message>
    <message>
        <source>The mode&apos;s frequency on a uniform string of the present ends and tension</source>
        <translation>La frecuencia del modo en una cuerda uniforme con los extremos y la tensión actuales</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>Apply modes</source>
        <translation>Aplicar modos</translation>
    </message>
    <message>
        <source>Makes the sum of the modes the string&apos;s start shape, every cell selected with its displacement and velocity (before Begin only; Edit ▸ Undo takes it back)</source>
        <translation>Hace de la suma de los modos la forma inicial de la cuerda, con todas las celdas marcadas con su desplazamiento y su velocidad (solo antes de Iniciar; Editar ▸ Deshacer lo revierte)</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Clear modes</source>
        <translation>Borrar modos</translation>
    </message>
    <message>
        <source>Empties the amplitudes and phases of the table; the string stays</source>
        <translation>Vacía las amplitudes y fases de la tabla; la cuerda no cambia</translation>
    </message>
    <message>
        <source>c = √(T/ρ) = %1.</source>
        <translation>c = √(T/ρ) = %1.</translation>
    </message>
    <message>
        <source>Both ends held: mode n is sin(nπx), f = n c/2.</source>
        <translation>Ambos extremos sujetos: el modo n es sin(nπx), f = n c/2.</translation>
    </message>
    <message>
        <source>Both ends free: mode n is cos(nπx), f = n c/2.</source>
        <translation>Ambos extremos libres: el modo n es cos(nπx), f = n c/2.</translation>
    </message>
    <message>
        <source>Left end held, right end free: mode n is sin((2n−1)πx/2), f = (2n−1) c/4.</source>
        <translation>Extremo izquierdo sujeto, extremo derecho libre: el modo n es sin((2n−1)πx/2), f = (2n−1) c/4.</translation>
    </message>
    <message>
        <source>Left end free, right end held: mode n is cos((2n−1)πx/2), f = (2n−1) c/4.</source>
        <translation>Extremo izquierdo libre, extremo derecho sujeto: el modo n es cos((2n−1)πx/2), f = (2n−1) c/4.</translation>
    </message>
    <message>
        <source>The mode moves as a cos(2πft − phase): at the start its displacement is a cos(phase) and its velocity 2πf a sin(phase)</source>
        <translation>El modo se mueve como a cos(2πft − fase): al inicio su desplazamiento es a cos(fase) y su velocidad 2πf a sin(fase)</translation>
    </message>
</context>
<context>
    <name>tonvale::ProbeChartPanel</name>
    <message>
        <source>Probe Chart</source>
        <translation>Gráfica de la sonda</translation>
    </message>
    <message>
        <source>Probe chart panel</source>
        <translation>Panel de la gráfica de la sonda</translation>
    </message>
    <message>
        <source>time</source>
        <translation>tiempo</translation>
    </message>
    <message>
        <source>displacement y</source>
        <translation>desplazamiento y</translation>
    </message>
    <message>
        <source>velocity v</source>
        <translation>velocidad v</translation>
    </message>
    <message>
        <source>y at the probe</source>
        <translation>y en la sonda</translation>
    </message>
    <message>
        <source>v at the probe</source>
        <translation>v en la sonda</translation>
    </message>
    <message>
        <source>y at the second probe</source>
        <translation>y en la segunda sonda</translation>
    </message>
    <message>
        <source>v at the second probe</source>
        <translation>v en la segunda sonda</translation>
    </message>
    <message>
        <source>Probe chart</source>
        <translation>Gráfica de la sonda</translation>
    </message>
    <message>
        <source>The displacement at the probe cell over the last few periods of the string&apos;s fundamental, as the run goes on</source>
        <translation>El desplazamiento en la celda sonda durante los últimos periodos de la fundamental de la cuerda, a medida que avanza la simulación</translation>
    </message>
    <message>
        <source>Probe cell</source>
        <translation>Celda sonda</translation>
    </message>
    <message>
        <source>The cell the probe records; choose it in the Experiment panel</source>
        <translation>La celda que registra la sonda; elíjala en el panel de experimentos</translation>
    </message>
    <message>
        <source>Show &amp;velocity v(t)</source>
        <translation>Mostrar &amp;velocidad v(t)</translation>
    </message>
    <message>
        <source>Show velocity</source>
        <translation>Mostrar velocidad</translation>
    </message>
    <message>
        <source>Draws the velocity at the probe cell too, on the scale at the right</source>
        <translation>Dibuja también la velocidad en la celda sonda, con la escala de la derecha</translation>
    </message>
    <message>
        <source>Second probe cell</source>
        <translation>Segunda celda sonda</translation>
    </message>
    <message>
        <source>A second cell whose displacement is drawn too, from the next step on; none draws only the probe cell</source>
        <translation>Una segunda celda cuyo desplazamiento también se dibuja, a partir del siguiente paso; con «ninguna» solo se dibuja la celda sonda</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Strongest frequencies</source>
        <translation>Frecuencias dominantes</translation>
    </message>
    <message>
        <source>The strongest frequencies of the probe&apos;s record (a windowed Fourier transform, each peak refined), each beside the nearest mode&apos;s frequency on the continuous string and, for few cells, on the grid&apos;s loaded string</source>
        <translation>Las frecuencias dominantes del registro de la sonda (una transformada de Fourier con ventana, cada pico refinado), cada una junto a la frecuencia del modo más cercano en la cuerda continua y, con pocas celdas, en la cuerda cargada de la malla</translation>
    </message>
    <message>
        <source>measured f</source>
        <translation>f medida</translation>
    </message>
    <message>
        <source>mode n</source>
        <translation>modo n</translation>
    </message>
    <message>
        <source>theory</source>
        <translation>teoría</translation>
    </message>
    <message>
        <source>off by</source>
        <translation>desvío</translation>
    </message>
    <message>
        <source>loaded string</source>
        <translation>cuerda cargada</translation>
    </message>
    <message>
        <source>Pulse speed</source>
        <translation>Velocidad del pulso</translation>
    </message>
    <message>
        <source>The time a pulse takes from the probe to the second probe (each probe&apos;s first arrival), and the speed it gives, beside the wave speed √(T/ρ) of the string</source>
        <translation>El tiempo que tarda un pulso de la sonda a la segunda sonda (la primera llegada a cada sonda) y la velocidad que resulta, junto a la velocidad de onda √(T/ρ) de la cuerda</translation>
    </message>
    <message>
        <source>Decay rate</source>
        <translation>Tasa de decaimiento</translation>
    </message>
    <message>
        <source>The decay rate r of the swing&apos;s envelope, y ~ e^(-rt), measured over pieces one fundamental period long, beside b/2 of the damping</source>
        <translation>La tasa de decaimiento r de la envolvente de la oscilación, y ~ e^(-rt), medida en tramos de un periodo fundamental, junto a b/2 del amortiguamiento</translation>
    </message>
    <message>
        <source>Save Record as &amp;CSV…</source>
        <translation>Guardar registro como &amp;CSV…</translation>
    </message>
    <message>
        <source>Save record as CSV</source>
        <translation>Guardar registro como CSV</translation>
    </message>
    <message>
        <source>Saves every step the probe recorded: step, time, displacement, velocity</source>
        <translation>Guarda cada paso que registró la sonda: paso, tiempo, desplazamiento, velocidad</translation>
    </message>
    <message>
        <source>Save Chart as P&amp;NG…</source>
        <translation>Guardar gráfica como P&amp;NG…</translation>
    </message>
    <message>
        <source>Save chart as PNG</source>
        <translation>Guardar gráfica como PNG</translation>
    </message>
    <message>
        <source>Saves the chart as it is shown, as a PNG image</source>
        <translation>Guarda la gráfica tal como se muestra, como imagen PNG</translation>
    </message>
    <message>
        <source>Save Chart as &amp;SVG…</source>
        <translation>Guardar gráfica como &amp;SVG…</translation>
    </message>
    <message>
        <source>Save chart as SVG</source>
        <translation>Guardar gráfica como SVG</translation>
    </message>
    <message>
        <source>Saves the chart as it is shown, as an SVG drawing</source>
        <translation>Guarda la gráfica tal como se muestra, como dibujo SVG</translation>
    </message>
    <message>
        <source>Second p&amp;robe cell:</source>
        <translation>Se&amp;gunda celda sonda:</translation>
    </message>
    <message>
        <source>What the record tells</source>
        <translation>Lo que dice el registro</translation>
    </message>
    <message>
        <source>Strongest frequencies:</source>
        <translation>Frecuencias dominantes:</translation>
    </message>
    <message>
        <source>Pulse from probe to second probe:</source>
        <translation>Pulso de la sonda a la segunda sonda:</translation>
    </message>
    <message>
        <source>Decay rate of the swing:</source>
        <translation>Tasa de decaimiento de la oscilación:</translation>
    </message>
    <message>
        <source>&amp;Probe Chart</source>
        <translation>&amp;Gráfica de la sonda</translation>
    </message>
    <message>
        <source>Probe at cell %1 of %2 (x = %3)</source>
        <translation>Sonda en la celda %1 de %2 (x = %3)</translation>
    </message>
    <message>
        <source>; second probe at cell %1 (x = %2)</source>
        <translation>; segunda sonda en la celda %1 (x = %2)</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>– (choose a second probe cell)</source>
        <translation>– (elija una segunda celda sonda)</translation>
    </message>
    <message>
        <source>%1 from cell %2 to cell %3: speed %4 (theory √(T/ρ) = %5)</source>
        <translation>%1 de la celda %2 a la celda %3: velocidad %4 (teoría √(T/ρ) = %5)</translation>
    </message>
    <message>
        <source>– (no pulse seen at both probes; theory √(T/ρ) = %1)</source>
        <translation>– (no se vio un pulso en ambas sondas; teoría √(T/ρ) = %1)</translation>
    </message>
    <message>
        <source>%1 per unit of time (theory b/2 = %2)</source>
        <translation>%1 por unidad de tiempo (teoría b/2 = %2)</translation>
    </message>
    <message>
        <source>– (fewer than 3 periods recorded; theory b/2 = %1)</source>
        <translation>– (menos de 3 periodos registrados; teoría b/2 = %1)</translation>
    </message>
    <message>
        <source>Export Probe Record as CSV</source>
        <translation>Exportar registro de la sonda como CSV</translation>
    </message>
    <message>
        <source>Probe record saved to %1</source>
        <translation>Registro de la sonda guardado en %1</translation>
    </message>
    <message>
        <source>Export Probe Chart as PNG</source>
        <translation>Exportar gráfica de la sonda como PNG</translation>
    </message>
    <message>
        <source>Chart saved to %1</source>
        <translation>Gráfica guardada en %1</translation>
    </message>
    <message>
        <source>Export Probe Chart as SVG</source>
        <translation>Exportar gráfica de la sonda como SVG</translation>
    </message>
</context>
<context>
    <name>tonvale::SoundMenus</name>
    <message>
        <source>Save &amp;Sound as WAV…</source>
        <translation>Guardar s&amp;onido como WAV…</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>Esc&amp;uchar</translation>
    </message>
    <message>
        <source>&amp;Probe</source>
        <translation>&amp;Sonda</translation>
    </message>
    <message>
        <source>&amp;Modes</source>
        <translation>&amp;Modos</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>P&amp;itch</source>
        <translation>&amp;Tono</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation>D&amp;uración</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>No audio device: the sound cannot be played here; File &gt; Save Sound as WAV… saves it.</source>
        <translation>No hay dispositivo de audio: el sonido no puede reproducirse aquí; Archivo &gt; Guardar sonido como WAV… lo guarda.</translation>
    </message>
    <message>
        <source>The audio device %1 does not play 16-bit sound at 44.1 kHz.</source>
        <translation>El dispositivo de audio %1 no reproduce sonido de 16 bits a 44.1 kHz.</translation>
    </message>
    <message>
        <source>the modes&apos; sound, c/2L at %1 Hz, %2 s</source>
        <extracomment>The sound told in the status line; c/2L is the fundamental of the string, played at %1 Hz</extracomment>
        <translation>el sonido de los modos, c/2L a %1 Hz, %2 s</translation>
    </message>
    <message>
        <source>the probe&apos;s sound, c/2L at %1 Hz, %2 s</source>
        <translation>el sonido de la sonda, c/2L a %1 Hz, %2 s</translation>
    </message>
    <message>
        <source>Making %1…</source>
        <translation>Generando %1…</translation>
    </message>
    <message>
        <source>No sound: %1</source>
        <translation>Sin sonido: %1</translation>
    </message>
    <message>
        <source>Playing %1.</source>
        <translation>Reproduciendo %1.</translation>
    </message>
    <message>
        <source>Save Sound as WAV</source>
        <translation>Guardar sonido como WAV</translation>
    </message>
    <message>
        <source>Making the sound for %1</source>
        <translation>Generando el sonido de %1</translation>
    </message>
    <message>
        <source>No sound to save: %1</source>
        <translation>No hay sonido que guardar: %1</translation>
    </message>
    <message>
        <source>Sound saved to %1 (%2)</source>
        <translation>Sonido guardado en %1 (%2)</translation>
    </message>
</context>
</TS>
