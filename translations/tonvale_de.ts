<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Accessibility</name>
    <message>
        <source>Displacement plot, lower limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displacement plot, upper limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density plot, lower limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density plot, upper limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity plot, lower limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity plot, upper limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displacement of the selected cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density of the selected cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity of the selected cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displacement, %1 cells, from %2 to %3; cell %4 selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density, %1 cells, from %2 to %3; cell %4 selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity, %1 cells, from %2 to %3; cell %4 selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displacement in space and time, grayscale, %1 cells, %2 snapshot stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displacement in space and time, grayscale, %1 cells, %2 snapshots stored</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Exact solution of the wave equation for this uniform string, from its initial profiles joined by straight lines between the cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference: no exact solution exists for a string whose density varies. This one solves the same set-up on a much finer grid by a fourth-order method. Like the five schemes it solves velocity change = d/dx (c^2 dY/dx); the physical string obeys Rho Y_tt = d/dx (T dY/dx), which differs where the density varies. The energy shown is the physical one, so its drift shows that difference too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the grid size is outside 1..5001</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Courant factor is outside 0.05..1.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the end time is not a positive number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the snapshot interval is not positive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a cell has no positive density or wave speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not known</source>
        <extracomment>The error of a run where it stopped, when it could not be measured.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>infinite</source>
        <extracomment>The error of a run whose values became infinite.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <extracomment>Between the last two numbers of a list of schemes: &quot;1, 3 and 5&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stable</source>
        <extracomment>A scheme&apos;s verdict in the lab&apos;s table.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unstable, x%1 per step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, blew up at t = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (error then %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: no scheme finished, so none is shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: scheme %1 did not finish and is not shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: schemes %1 did not finish and are not shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelled: every scheme finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the exact solution was not worked out, so the errors are not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the reference solution was not worked out, so the errors are not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme %1 was cancelled before it finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme %1 was not run.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme %1 is unstable at Courant number %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: waves %1 cells long grow x%2 per step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; the run blew up at t = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, before its first recorded time, with an error of %1 then</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fell %1 %</source>
        <extracomment>How an energy changed, in percent: &quot;fell 1.2 %&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rose %1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, where the reference&apos;s %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme %1 is dissipative: a wave four cells long keeps %2 of its amplitude per step and travels at %3 of the true speed; the energy balance %4 by t = %5%6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme %1 is dissipative: a wave four cells long keeps %2 of its amplitude per step and travels at %3 of the true speed; the energy %4 by t = %5%6.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> as the reference does (the energy %1 by t = %2%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (its balance %1 % by t = %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 % by t = %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme %1 is dispersive: it keeps the energy%2 but a wave four cells long travels at %3 of the true speed, so a sharp pluck trails ripples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme %1 has no Courant limit in theory: some wave grows at every Courant number, however small (it ran at %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme %1 is stable in theory up to Courant number %2 (it ran at %3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The staggered energy it keeps, 1/2 sum Rho h ((Y&apos; - Y) / Dt)^2 + 1/2 sum T h (dY&apos;/h) (dY/h) over a step from Y to Y&apos;, drifts by %1 by t = %2; its physical energy swings between %3 and %4 with the waves: a fluctuation of the measure, not a gain.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>The maximum density value for the y-axis is shown here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minimum density value for the y-axis is shown here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum velocity value for the y-axis is shown here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minimum velocity value for the y-axis is shown here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum transverse displacement value for the y-axis is shown here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The minimum transverse displacement value for the y-axis is shown here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time corresponding to the plots presently displayed appears in this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the displacement of the selected grid cell here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the density (mass per unit length) of the selected grid cell here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the velocity of the selected grid cell here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The displacement distribution in space-time appears in this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to begin the calculation (from the beginning).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRNT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on this button to print out htis form.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to stop the calculation and prepare to begin it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to continue the vibration calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to pause the vibration calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the number of milliseconds per time step for this run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the number of fundamental periods of vibration for this run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the number of snap shots desired per fundamental period of vibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Write Plotfile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to write plotting data to a disk file (which you will specify).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Write Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to write problem set up to a disk file (which you will specify).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Read Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to read problem set up from a disk file (which you will specify).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plot of the density distribution along the string appears in this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of the difference scheme to be used for the computation is entered here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Get Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to be prompted for your name and a title for this experiment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to set up initial conditions for traveling waves.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plot of the velocity appears in this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to clear the plotting windows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to display multiple plots at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to display only a single plot at a time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of the stored state being displayed is shown here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plot of the transverse displacement of the string appears in this window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to deselect all grid cells but the first and the last.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to deselect the present grid cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press to select a new grid cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the number of the selected grid cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enter the number of grid cells here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Density Grayscale Space-Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grayscale plot above shows the space-time distribution of the displacement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plot above shows the density distribution along the string.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The plot above shows the velocity distribution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displacement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The above plot shows the transverse displacement of the string.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value displayed is the transverse displacement of the selected grid cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value displayed is the density (mass per unit length) in the selected grid cell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value displayed is the velocity in the selected grid cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>msec per step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periods to Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plots per Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of the difference scheme to be used for the computation appears in the box below.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stored  State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored state corresponding to the dump number in the box below is now displayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  M Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value displayed at the left is the number of the selected grid cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N Pt. Masses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The number of mass points may not exceed 5000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lumivex Vibrating String Experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your name and your title for this experiment go here.  To provide this information, just click on the &quot;get title&quot; button at the top middle of this form.   Please note that the current problem time is displayed in the box just above this title.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>The cell number that you have selected does not lie on the string.  Please select a cell number from 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value of the transverse displacement that you have selected violates the fundamental assumption made by this program that all displacements are small compared to the length of the string (unity).  You are advised to reduce this transverse displacement below the value  0.015  in order to obtain a consistent computation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The density that you have selected is zero, negative or too small.  Please select a density of at least %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The displacement and the velocity that you select must be ordinary numbers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExactSolution</name>
    <message>
        <source>The exact solution is drawn for a string with both ends fixed and no damping; the Experiment panel has changed that.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exact solution is known only for a string of one density throughout; this string&apos;s density varies.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Examples</name>
    <message>
        <source>Density step: reflection and transmission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heavy bead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Travelling pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing wave, mode 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String of 7 masses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse reflecting from a free end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standing wave driven at resonance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damped pluck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Infinite&quot; string: open ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String at tension 4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Experiment</name>
    <message>
        <source>%1 must be a number from %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be a number above 0 and at most %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the drive amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the drive frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pulse width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the damping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the right end cannot be driven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left end driven: pulse %1 lasting %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left end driven: oscillator %1 at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left end %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right end %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>damping %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tension %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>physical equation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exports</name>
    <message>
        <source>Export Data as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the snapshots to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshots saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Current Profiles as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Selected Cells as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected cells saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The store holds no snapshots: only the header was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displacement along the string, x from 0 to 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density along the string, x from 0 to 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity along the string, x from 0 to 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1   Scheme %2   N = %3</source>
        <extracomment>Caption of an exported picture: the time, the difference scheme and the number of cells</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw the picture at 1, 2 or 4 times the size of the screen:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture can be drawn at 1, 2 or 4 times the size of the screen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture of the window copied to the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>PNG Image (*.png)|*.png|SVG Image (*.svg)|*.svg|PDF Document (*.pdf)|*.pdf</source>
        <extracomment>File dialog filters: translate the descriptions only, keep every | and every pattern</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Image (*.png)|*.png</source>
        <extracomment>File dialog filter: translate the description only, keep | and the pattern</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG Image (*.svg)|*.svg</source>
        <extracomment>File dialog filter: translate the description only, keep | and the pattern</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WAV Files (*.wav)|*.wav|All Files (*.*)|*.*</source>
        <extracomment>File dialog filters: translate the descriptions only, keep every | and every pattern</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <extracomment>File dialog filters: translate the descriptions only, keep every | and every pattern</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>the data could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 could not be saved: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be saved (a clause with no capital).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file that was there is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You screwed up.   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This input file will be ignored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I expected to read the string &apos;%1&apos; but got instead %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I expected a grid size of at least 1 but got instead %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I expected a number of selected cells from 0 to %1 but got instead %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I expected a cell number from 1 to %1 in line %2 but got instead %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I expected a density of at least 0.000001 for cell %1 but got instead %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I expected a finite displacement for cell %1 but got instead %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I expected a finite velocity for cell %1 but got instead %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I could not read line %1 of the Experiment block: %2.</source>
        <extracomment>&quot;Experiment&quot; is the block&apos;s title in the file: keep it as it is.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no option</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has more than one value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 must be %2, not &apos;%3&apos;</source>
        <extracomment>%1 is an option of the file, %2 the words it takes (keep them), %3 the text read.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 wants a number, not &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the probe must be a cell from 1 to %1, not &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I expected to read the string &apos;%1&apos; but the file ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I expected to read the value of &apos;%1&apos; but the file ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I expected to read a number for &apos;%1&apos; but got instead %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I expected to read the null string but the file ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I expected to read the null string but got instead %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I expected to read the table heading but the file ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I expected to read line %1 but the file ended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I expected to read a number in line %1 but got instead %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I could not read %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I could not read %1: it is larger than %2, more than any setup file holds.</source>
        <extracomment>%1 names what was read (&quot;the file ...&quot;), %2 a size such as &quot;64 MB&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I could not open the file %1: it is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I could not open the file %1: %2.</source>
        <extracomment>%1 is the file&apos;s name, %2 why it could not be opened (a clause with no capital).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file %1</source>
        <extracomment>Stands for the file in &quot;I could not read %1.&quot;; %1 is the file&apos;s name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Form</name>
    <message>
        <source>Click on OK to pause now.  You may then change the number of periods to run to extend the calculation, or you may click on the Restart button to prepare to run it again from the beginning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cell number box does not hold a number.  Please type a number into it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The displacement box does not hold a number.  Please type a number into it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The density box does not hold a number.  Please type a number into it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The velocity box does not hold a number.  Please type a number into it first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter your name, the date, and a title for this experiment:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get ID and Title</source>
        <extracomment>Title of the input box of the Get Title button.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The form can be printed by invoking the Windows method for capturing the screen contents and placing it on the clipboard.  To capture just the active form, press Alt and PrntScrn simultaneously.  To capture the entire screen, press only PrntScrn.  Then open a WORD document and paste the contents of the clipboard into it.  The document can then itself be printed.</source>
        <extracomment>The Print button&apos;s box. Alt and PrntScrn are the keys&apos; names on the keyboard.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The probe cell must be 0 (a quarter along the string) or a cell from 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The second probe cell must be 0 (none) or a cell from 1 to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <extracomment>File dialog filter description; keep the pattern in brackets.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <extracomment>File dialog filter description; keep the pattern in brackets.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Setup File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write Plot File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing the plot file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Setup File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The modes give the string its start shape, so they can only be applied before a run begins.  Click on Restart first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only modes 1 to %1 can be set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amplitude of mode %1 must be a number from -1 to 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The phase of mode %1 must be an ordinary number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to plot all stored states on top of each other?  Type &apos;yes&apos; or &apos;no&apos;</source>
        <extracomment>The box at the end of a run. The answer is read in English: keep &apos;yes&apos; and &apos;no&apos;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plot it all?</source>
        <extracomment>Title of the box at the end of a run.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonvale speaks this language from its next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same as the System</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuitQuestion</name>
    <message>
        <source>The set-up has changed since it was last written or read. Write it to a setup file before quitting?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Run</name>
    <message>
        <source>Oh Gosh!  You have not selected a valid difference scheme number.<byte value="xd"/>
Type one in now, please.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference Scheme?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Schemes</name>
    <message>
        <source>trapezoidal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>symplectic Euler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>smoothed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wide smoothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stretched</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SetUpMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to &amp;Set-Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>The settings file %1 is not a regular file: the window starts with its defaults and keeps no settings this time.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sound</name>
    <message>
        <source>The grid size is outside 1..5001.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The difference scheme %1 is not one of the schemes 1 to 5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The string has no wave speed at cell 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The string takes no time step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run records no probe samples.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run blew up at t=%1, %2 s into the sound; the sound stops there.</source>
        <extracomment>%1 is the time of the run, %2 seconds into the sound (&quot;s&quot; is the unit).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pitch must be a number of hertz from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sound&apos;s length must be a number of seconds from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The string is at rest: the sound is silent.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>largest error %1</source>
        <extracomment>The status line: the largest difference from the exact solution, &quot;largest error 0.0123&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>The state of the run, first in the status line (bold, about 10 characters)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ended</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>The time reached and the end time of the run, &quot;0.25 of 4.0&quot;</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot %1: t = %2 (run at %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>t = %1</source>
        <extracomment>The time of the run in the status line; t is the time of the wave equation</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme %1</source>
        <extracomment>The number of the difference scheme in the status line</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi</source>
        <extracomment>Status line: each new plot is drawn over the earlier ones (one short word)</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 snapshots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Restart to start again from t = 0</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>Open E&amp;xample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the previous match (Shift+F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the next match (F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the find bar (Escape)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From the top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tonvale user guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The example %1 cannot be found.  Please read it with Read Setup from the examples folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonvale::DesktopWindow</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read Setup…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Write Setup…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write &amp;Plot File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Whole Window…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Displacement…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;nsity…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Velocity…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Space-Time…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displacement with &amp;Axes and Caption…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Density with A&amp;xes and Caption…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velocity with Axe&amp;s and Caption…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export &amp;Data as CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export C&amp;urrent Profiles as CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Se&amp;lected Cells as CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open R&amp;ecent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send P&amp;ulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default E&amp;xperiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme &amp;Lab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xperiment Panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Exact Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;High-Contrast Captions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl++</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+0</source>
        <extracomment>Keyboard shortcut: keep as it is</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tonvale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause / Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is not a regular file.  It has been taken off the list of recent files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is no longer there.  It has been taken off the list of recent files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard shortcuts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab and Shift+Tab move between the fields, scroll bars, buttons and plots.  Enter or Space presses a button; the arrow keys move a scroll bar; Left and Right on a plot select the neighbouring cell.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonvale::ExperimentPanel</name>
    <message>
        <source>Experiment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Experiment panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the left end does: fixed (held at 0), free (a ring on a rod), open (waves leave) or driven (follows the driver below)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the right end does: fixed (held at 0), free (a ring on a rod) or open (waves leave)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The driver&apos;s amplitude A: the height of the oscillation or the pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The oscillator&apos;s frequency f, in cycles per unit of time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long the pulse lasts, in units of time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send &amp;Pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends a new pulse from the left end now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damping b per unit mass, 0 or more: a free mode decays as e^(-bt/2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The string&apos;s tension T; every cell&apos;s wave speed is √(T/ρ). Periods to Run still counts units of time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String&apos;s equation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>designed: the velocity changes by d/dx(c² dy/dx); physical: ρ y_tt = d/dx(T dy/dx), as a real string whose density varies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cell the probe records after every step of a run; 0 records the cell a quarter along the string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quarter along</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the mode editor: the start shape from the amplitudes and phases of the string&apos;s modes 1 to 20, with each mode&apos;s frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Left end:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Right end:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Driver of the left end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Kind:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Amplitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Frequency:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse &amp;width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Damping:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tension:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Equation:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pro&amp;be cell:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fixed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>driven</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How the driven left end moves: an oscillator A sin(2πft) from the start of the run, or one smooth pulse at the start and at each Send Pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>oscillator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>designed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>physical</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonvale::LabCharts</name>
    <message>
        <source>scheme %1</source>
        <extracomment>A scheme&apos;s name in the lab&apos;s chart legends.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exact</source>
        <extracomment>Legend of the exact solution&apos;s curve.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scheme %1 blew up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displacement</source>
        <extracomment>Tab of the lab&apos;s chart of the string&apos;s shape at one time.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>Tab of the lab&apos;s chart of each scheme&apos;s error over time.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Energy</source>
        <extracomment>Tab of the lab&apos;s chart of the energy drift over time.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplification</source>
        <extracomment>Tab of the lab&apos;s chart of what one step does to a wave.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modes</source>
        <extracomment>Tab of the lab&apos;s chart of the mode amplitudes.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe</source>
        <extracomment>Tab of the lab&apos;s chart of the probe cell&apos;s displacement over time.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convergence</source>
        <extracomment>Tab of the lab&apos;s chart of the error on finer grids.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scheme %1 kept energy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time</source>
        <extracomment>Title of the time axis of the lab&apos;s charts.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error / largest |Y(0)|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>energy drift E(t)/E(0) - 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y at cell %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displacement at t = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; scheme %1 stopped at t = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cell</source>
        <extracomment>Title of the displacement chart&apos;s horizontal axis: the cell number.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>displacement Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode amplitudes at t = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode amplitudes are shown for up to %1 cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mode number m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|amplitude|</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>phase speed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closed form %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>closed-form phase speed %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|G| = 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplification |G| (solid) and phase-speed ratio (dotted) at Courant number %1, measured by steps of the schemes; closed forms thin and dashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>k h (radians per cell)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>|G|; phase speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convergence: press Convergence to run the grids</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>order %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>order %1 slope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Largest error against cell width h = 1/(N+1), grids of %1 cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cell width h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>largest error / largest |Y(0)|</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonvale::LabWindow</name>
    <message>
        <source>The lab has no results yet: press Run first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files (*.csv)|*.csv|All Files (*.*)|*.*</source>
        <extracomment>File dialog filter: translate the descriptions, keep the bars and the patterns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scheme %1</source>
        <extracomment>A scheme&apos;s name in the lab: its check box and the table&apos;s first column.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scheme lab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exact / reference</source>
        <extracomment>The check box that shows the exact (or the reference) solution&apos;s curves.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courant factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0.5 = the main window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(0.5 = the main window)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end time</source>
        <extracomment>Label of the field of the time the runs end at.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problem time at which the runs end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>probe cell</source>
        <extracomment>Label of the field of the cell whose displacement is charted.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <extracomment>Button that runs the five schemes; short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convergence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Runs the set-up on finer and coarser grids for the observed order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow</source>
        <extracomment>Check box: run again when the main window changes; short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run again whenever the set-up in the main window changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>Button with the menu of the lab&apos;s exports; short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the chart on show as a picture, or the table or the series as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export chart as PNG…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export chart as SVG…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export table as CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export series as CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run compares the five schemes on the main window&apos;s string.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time</source>
        <extracomment>Label of the slider that picks the time shown; short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scheme</source>
        <extracomment>Heading of the lab table&apos;s first column; short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dt</source>
        <extracomment>Heading of the lab table&apos;s time step column: the symbol of the time step.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courant</source>
        <extracomment>Heading of the lab table&apos;s Courant number column; short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error after
1 period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error
at end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>energy drift
at end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>observed
order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wall
time (s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Courant limit
in theory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kept energy
drift at end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running the five schemes…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running the convergence grids…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not run: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cells to t = %2, errors against the exact solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cells to t = %2, errors against the reference solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convergence not run: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convergence cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orders from the grids of %1 cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exact solution is what the continuous string does: its initial shape splits into two waves that run apart, reflect upside down at the fixed ends and meet again after one period. The schemes step the string&apos;s cells in time instead; the Courant factor sets how far a wave may travel in one step, as a fraction of a cell (c Dt / h). Where the density varies there is no exact solution, and a reference solved on a much finer grid stands in for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The run is long: the charts and the table show every %1th snapshot (and the end of the first period and of the run), so the error at the end is the error at the run&apos;s last time, and the largest error is that of the times shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Truth: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The energy drift of a scheme is its balance: the energy&apos;s change less the driver&apos;s work, plus what left through an open end and what damping took, relative to the energy at the start. The truth&apos;s drift is the change of its own energy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG Image (*.svg)|*.svg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Chart as SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Image (*.png)|*.png</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Chart as PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Table as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Series as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonvale::ModeEditor</name>
    <message>
        <source>Modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modes of the string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start shape as a sum of the string&apos;s modes: each mode&apos;s amplitude and its phase in degrees (0: displacement only, 90: velocity only). Empty cells are 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phase (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How far the mode moves the string, from -1 to 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mode&apos;s frequency on a uniform string of the present ends and tension</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes the sum of the modes the string&apos;s start shape, every cell selected with its displacement and velocity (before Begin only; Edit ▸ Undo takes it back)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empties the amplitudes and phases of the table; the string stays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>c = √(T/ρ) = %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both ends held: mode n is sin(nπx), f = n c/2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both ends free: mode n is cos(nπx), f = n c/2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left end held, right end free: mode n is sin((2n−1)πx/2), f = (2n−1) c/4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left end free, right end held: mode n is cos((2n−1)πx/2), f = (2n−1) c/4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mode moves as a cos(2πft − phase): at the start its displacement is a cos(phase) and its velocity 2πf a sin(phase)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonvale::ProbeChartPanel</name>
    <message>
        <source>Probe Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe chart panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>displacement y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>velocity v</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y at the probe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v at the probe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y at the second probe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>v at the second probe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The displacement at the probe cell over the last few periods of the string&apos;s fundamental, as the run goes on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The cell the probe records; choose it in the Experiment panel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;velocity v(t)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draws the velocity at the probe cell too, on the scale at the right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second probe cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A second cell whose displacement is drawn too, from the next step on; none draws only the probe cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strongest frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The strongest frequencies of the probe&apos;s record (a windowed Fourier transform, each peak refined), each beside the nearest mode&apos;s frequency on the continuous string and, for few cells, on the grid&apos;s loaded string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>measured f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mode n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>theory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loaded string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time a pulse takes from the probe to the second probe (each probe&apos;s first arrival), and the speed it gives, beside the wave speed √(T/ρ) of the string</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decay rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The decay rate r of the swing&apos;s envelope, y ~ e^(-rt), measured over pieces one fundamental period long, beside b/2 of the damping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Record as &amp;CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save record as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves every step the probe recorded: step, time, displacement, velocity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Chart as P&amp;NG…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save chart as PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the chart as it is shown, as a PNG image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Chart as &amp;SVG…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save chart as SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the chart as it is shown, as an SVG drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second p&amp;robe cell:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the record tells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Strongest frequencies:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse from probe to second probe:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decay rate of the swing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Probe Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe at cell %1 of %2 (x = %3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; second probe at cell %1 (x = %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>– (choose a second probe cell)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from cell %2 to cell %3: speed %4 (theory √(T/ρ) = %5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>– (no pulse seen at both probes; theory √(T/ρ) = %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 per unit of time (theory b/2 = %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>– (fewer than 3 periods recorded; theory b/2 = %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Probe Record as CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probe record saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Probe Chart as PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chart saved to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Probe Chart as SVG</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tonvale::SoundMenus</name>
    <message>
        <source>Save &amp;Sound as WAV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Probe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;itch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio device: the sound cannot be played here; File &gt; Save Sound as WAV… saves it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The audio device %1 does not play 16-bit sound at 44.1 kHz.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the modes&apos; sound, c/2L at %1 Hz, %2 s</source>
        <extracomment>The sound told in the status line; c/2L is the fundamental of the string, played at %1 Hz</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the probe&apos;s sound, c/2L at %1 Hz, %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Sound as WAV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making the sound for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No sound to save: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound saved to %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
