import QtQuick
import Courtmark

// The splash: a court seen from above, on which the core reveals four panels one by one —
// the line above, the emblem, the name and the line below. The first frame is the court's
// plain colour; the court itself and its panels (SplashScene) come right after it.
Rectangle {
    id: splash

    color: Theme.court

    Loader {
        id: scene
        anchors.fill: parent
        // By its address, not its type: the scene's file and what it uses are read only when
        // it is loaded.
        function load() { source = Qt.resolvedUrl("splash/SplashScene.qml") }
        Connections {
            target: splash.Window.window
            enabled: scene.status === Loader.Null
            // Once the frame's own work is over, not inside it.
            function onFrameSwapped() {
                Qt.callLater(scene.load)
            }
        }
    }
}
