<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
    <name>QObject</name>
    <message>
        <source>Both ends held: mode n is sin(nπx), f = n c/2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both ends free: mode n is cos(nπx), f = n c/2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left end held, right end free: mode n is sin((2n℡)πx/2), f = (2n℡) c/4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left end free, right end held: mode n is cos((2n℡)πx/2), f = (2n℡) c/4.</source>
        <translation type="unfinished"></translation>
    </message>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to &amp;Set-Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserGuide</name>
    <message>
        <source>Open E&amp;xample</source>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Write Setup…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write &amp;Plot File…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+=</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+0</source>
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
        <source>How the driven left end moves: an oscillator A sin(2㰏t) from the start of the run, or one smooth pulse at the start and at each Send Pulse</source>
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
        <source>The mode moves as a cos(2㰏t − phase): at the start its displacement is a cos(phase) and its velocity 2㰏 a sin(phase)</source>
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
</context>
</TS>
