<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name>Calls</name>
    <message>
        <source>love</source>
        <translation>kosong</translation>
    </message>
    <message>
        <source>one</source>
        <translation>satu</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dua</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tiga</translation>
    </message>
    <message>
        <source>four</source>
        <translation>empat</translation>
    </message>
    <message>
        <source>five</source>
        <translation>lima</translation>
    </message>
    <message>
        <source>six</source>
        <translation>enam</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>tujuh</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>delapan</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>sembilan</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>sepuluh</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>sebelas</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>dua belas</translation>
    </message>
    <message>
        <source>thirteen</source>
        <translation>tiga belas</translation>
    </message>
    <message>
        <source>fourteen</source>
        <translation>empat belas</translation>
    </message>
    <message>
        <source>fifteen</source>
        <translation>lima belas</translation>
    </message>
    <message>
        <source>sixteen</source>
        <translation>enam belas</translation>
    </message>
    <message>
        <source>seventeen</source>
        <translation>tujuh belas</translation>
    </message>
    <message>
        <source>eighteen</source>
        <translation>delapan belas</translation>
    </message>
    <message>
        <source>nineteen</source>
        <translation>sembilan belas</translation>
    </message>
    <message>
        <source>twenty</source>
        <translation>dua puluh</translation>
    </message>
    <message>
        <source>twenty-one</source>
        <translation>dua puluh satu</translation>
    </message>
    <message>
        <source>twenty-two</source>
        <translation>dua puluh dua</translation>
    </message>
    <message>
        <source>twenty-three</source>
        <translation>dua puluh tiga</translation>
    </message>
    <message>
        <source>twenty-four</source>
        <translation>dua puluh empat</translation>
    </message>
    <message>
        <source>twenty-five</source>
        <translation>dua puluh lima</translation>
    </message>
    <message>
        <source>twenty-six</source>
        <translation>dua puluh enam</translation>
    </message>
    <message>
        <source>twenty-seven</source>
        <translation>dua puluh tujuh</translation>
    </message>
    <message>
        <source>twenty-eight</source>
        <translation>dua puluh delapan</translation>
    </message>
    <message>
        <source>twenty-nine</source>
        <translation>dua puluh sembilan</translation>
    </message>
    <message>
        <source>thirty</source>
        <translation>tiga puluh</translation>
    </message>
    <message>
        <source>%1 all</source>
        <extracomment>A level score: &quot;love all&quot;, &quot;fourteen all&quot;.</extracomment>
        <translation>%1 sama</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The score, the serving side&apos;s first: &quot;eleven, nine&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A double side by its two players.</extracomment>
        <translation>%1 dan %2</translation>
    </message>
    <message>
        <source>service over</source>
        <translation>pindah bola</translation>
    </message>
    <message>
        <source>game point %1</source>
        <translation>gim poin %1</translation>
    </message>
    <message>
        <source>match point %1</source>
        <translation>match poin %1</translation>
    </message>
    <message>
        <source>interval</source>
        <translation>interval</translation>
    </message>
    <message>
        <source>game</source>
        <extracomment>Called after the score of the rally that won a game.</extracomment>
        <translation>gim</translation>
    </message>
    <message>
        <source>match won by %1</source>
        <translation>pertandingan dimenangkan oleh %1</translation>
    </message>
    <message>
        <source>second game</source>
        <extracomment>Before the first serve of the second game of a match of three.</extracomment>
        <translation>gim kedua</translation>
    </message>
    <message>
        <source>final game</source>
        <extracomment>Before the first serve of the deciding game.</extracomment>
        <translation>gim penentuan</translation>
    </message>
    <message>
        <source>correction</source>
        <extracomment>Leads the score called again after the last rally was taken back.</extracomment>
        <translation>koreksi</translation>
    </message>
    <message>
        <source>%1, warning for misconduct</source>
        <translation>%1, peringatan karena pelanggaran perilaku</translation>
    </message>
    <message>
        <source>%1, fault for misconduct</source>
        <translation>%1, kesalahan karena pelanggaran perilaku</translation>
    </message>
    <message>
        <source>%1, disqualified for misconduct</source>
        <translation>%1, didiskualifikasi karena pelanggaran perilaku</translation>
    </message>
    <message>
        <source>%1 retired</source>
        <translation>%1 mundur</translation>
    </message>
    <message>
        <source>%1 did not appear</source>
        <translation>%1 tidak hadir</translation>
    </message>
</context>
<context>
    <name>EndChoice</name>
    <message>
        <source>Its end, as the umpire sees it</source>
        <translation>Sisi lapangan menurut wasit</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Kiri</translation>
    </message>
    <message>
        <source>of the umpire</source>
        <translation>dari wasit</translation>
    </message>
    <message>
        <source>Left of the umpire</source>
        <translation>Di kiri wasit</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Kanan</translation>
    </message>
    <message>
        <source>Right of the umpire</source>
        <translation>Di kanan wasit</translation>
    </message>
</context>
<context>
    <name>GameBreakCard</name>
    <message>
        <source>Break between games</source>
        <translation>Jeda antargim</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Tukar</translation>
    </message>
    <message>
        <source>Swap %1</source>
        <translation>Tukar %1</translation>
    </message>
    <message>
        <source>Swap the players of %1</source>
        <translation>Tukar pemain %1</translation>
    </message>
    <message>
        <source>Start the game</source>
        <translation>Mulai gim</translation>
    </message>
</context>
<context>
    <name>GamePlay</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Shuttles %1</source>
        <translation>Kok %1</translation>
    </message>
    <message>
        <source>Set 1</source>
        <translation>Gim 1</translation>
    </message>
    <message>
        <source>Set 2</source>
        <translation>Gim 2</translation>
    </message>
    <message>
        <source>Set 3</source>
        <translation>Gim 3</translation>
    </message>
    <message>
        <source>Who serves first?</source>
        <translation>Siapa servis pertama?</translation>
    </message>
    <message>
        <source>Sets are now played to 11 points.</source>
        <translation>Gim kini dimainkan hingga 11 poin.</translation>
    </message>
    <message>
        <source>Start the set</source>
        <translation>Mulai gim</translation>
    </message>
    <message>
        <source>Interval</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Up to a minute&apos;s break for the players.</source>
        <translation>Jeda hingga satu menit bagi pemain.</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>detik</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Waktu</translation>
    </message>
    <message>
        <source>Play on</source>
        <translation>Lanjut main</translation>
    </message>
    <message>
        <source>End the break now</source>
        <translation>Akhiri jeda sekarang</translation>
    </message>
    <message>
        <source>Take back the rally</source>
        <translation>Batalkan reli</translation>
    </message>
    <message>
        <source>Change ends</source>
        <translation>Pindah tempat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Leave this match?</source>
        <translation>Tinggalkan pertandingan ini?</translation>
    </message>
    <message>
        <source>The match is kept in the history. You go back to setting up a match.</source>
        <translation>Pertandingan tersimpan di riwayat. Anda kembali ke persiapan.</translation>
    </message>
    <message>
        <source>The match stays in the history as abandoned, and cannot be resumed. You go back to setting up a match.</source>
        <translation>Pertandingan tersimpan sebagai batal dan tidak bisa dilanjutkan. Anda kembali ke persiapan.</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Tetap</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Urungkan</translation>
    </message>
    <message>
        <source>Who won the toss?</source>
        <translation>Siapa pemenang undian?</translation>
    </message>
    <message>
        <source>An end taken: the other side chooses to serve or to receive.</source>
        <translation>Sisi sudah dipilih: pihak lain memilih servis atau menerima servis.</translation>
    </message>
    <message>
        <source>Tap the winner&apos;s choice.</source>
        <translation>Ketuk pilihan pemenang.</translation>
    </message>
</context>
<context>
    <name>GameSummaryNames</name>
    <message>
        <source>MATCH OVER</source>
        <translation>PERTANDINGAN SELESAI</translation>
    </message>
    <message>
        <source>Set 1</source>
        <translation>Gim 1</translation>
    </message>
    <message>
        <source>Set 2</source>
        <translation>Gim 2</translation>
    </message>
    <message>
        <source>Set 3</source>
        <translation>Gim 3</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>Match history</source>
        <translation>Riwayat</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Ekspor CSV</translation>
    </message>
    <message>
        <source>Export JSON</source>
        <translation>Ekspor JSON</translation>
    </message>
    <message>
        <source>Path of a JSON export</source>
        <translation>Jalur ekspor JSON</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Impor</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>No matches kept yet.</source>
        <translation>Belum ada pertandingan tersimpan.</translation>
    </message>
    <message>
        <source>Delete this match?</source>
        <translation>Hapus pertandingan ini?</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>batal</translation>
    </message>
    <message>
        <source>This match was abandoned.</source>
        <translation>Pertandingan ini dibatalkan.</translation>
    </message>
    <message>
        <source>Could not save the file</source>
        <translation>Berkas tidak dapat disimpan</translation>
    </message>
    <message>
        <source>Could not read the file</source>
        <translation>Berkas tidak dapat dibaca</translation>
    </message>
    <message>
        <source>%1</source>
        <extracomment>Why a file could not be imported, in English, where the file went wrong (&quot;line 1: not a JSON value&quot;). English shows the reason alone; a translation says first that the import failed.</extracomment>
        <translation>Impor gagal: %1</translation>
    </message>
    <message>
        <source>Added 1 match</source>
        <translation>1 pertandingan ditambahkan</translation>
    </message>
    <message>
        <source>Added %1 matches</source>
        <translation>%1 pertandingan ditambahkan</translation>
    </message>
    <message>
        <source>Courtmark matches</source>
        <translation>Pertandingan Courtmark</translation>
    </message>
    <message>
        <source>Courtmark match history</source>
        <translation>Riwayat pertandingan Courtmark</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Pemain</translation>
    </message>
    <message>
        <source>Show older matches</source>
        <translation>Tampilkan yang lebih lama</translation>
    </message>
    <message>
        <source>No match has a winner yet.</source>
        <translation>Belum ada pertandingan yang punya pemenang.</translation>
    </message>
    <message>
        <source>Import cancelled: nothing was added</source>
        <translation>Impor dibatalkan: tidak ada yang ditambahkan</translation>
    </message>
    <message>
        <source>Export cancelled</source>
        <translation>Ekspor dibatalkan</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Disimpan sebagai %1</translation>
    </message>
    <message>
        <source>Export saved in your documents folder:</source>
        <translation>Ekspor tersimpan di folder dokumen Anda:</translation>
    </message>
    <message>
        <source>Exporting the history</source>
        <translation>Mengekspor riwayat</translation>
    </message>
    <message>
        <source>Exporting the list</source>
        <translation>Mengekspor daftar</translation>
    </message>
    <message>
        <source>Importing</source>
        <translation>Mengimpor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Cancel (%1 %)</source>
        <translation>Batal (%1 %)</translation>
    </message>
    <message>
        <source>Courtmark is already running on this data. This window shows the match history read-only, and new matches cannot be kept.</source>
        <translation>Courtmark sudah berjalan dengan data ini. Jendela ini hanya menampilkan riwayat pertandingan untuk dibaca, dan pertandingan baru tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>The history is shown read-only: another program is using the match history. New matches cannot be kept until it lets go of it.</source>
        <translation>Riwayat hanya dapat dibaca: program lain sedang memakai riwayat pertandingan. Pertandingan baru baru bisa disimpan setelah program itu melepasnya.</translation>
    </message>
    <message>
        <source>The history cannot be shown: another program is using the match history. New matches cannot be kept until it lets go of it.</source>
        <translation>Riwayat tidak dapat ditampilkan: program lain sedang memakai riwayat pertandingan. Pertandingan baru baru bisa disimpan setelah program itu melepasnya.</translation>
    </message>
    <message>
        <source>The history is shown read-only: its file or folder cannot be written. New matches cannot be kept.</source>
        <translation>Riwayat hanya dapat dibaca: berkas atau foldernya tidak dapat ditulisi. Pertandingan baru tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>The history cannot be read or kept: its file or folder cannot be used. New matches cannot be kept.</source>
        <translation>Riwayat tidak dapat dibaca atau disimpan: berkas atau foldernya tidak dapat dipakai. Pertandingan baru tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>The history was written by a newer version of Courtmark, so it is shown read-only. New matches cannot be kept.</source>
        <translation>Riwayat ditulis oleh versi Courtmark yang lebih baru, jadi hanya dapat dibaca. Pertandingan baru tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>The match history could not be read, nor moved aside. New matches cannot be kept.</source>
        <translation>Riwayat pertandingan tidak dapat dibaca maupun dipindahkan. Pertandingan baru tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>The match history could not be read. It was moved aside as %1, and new matches will be kept.</source>
        <translation>Riwayat pertandingan tidak dapat dibaca. Riwayat itu dipindahkan sebagai %1, dan pertandingan baru akan disimpan.</translation>
    </message>
    <message>
        <source>The match history was damaged. It was moved aside as %1, and new matches will be kept.</source>
        <translation>Riwayat pertandingan rusak. Riwayat itu dipindahkan sebagai %1, dan pertandingan baru akan disimpan.</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <extracomment>Why a write failed, after &quot;Kept on screen until it can be written:&quot;.</extracomment>
        <translation>penyimpanan penuh</translation>
    </message>
    <message>
        <source>another program is using the match history</source>
        <translation>program lain sedang memakai riwayat pertandingan</translation>
    </message>
    <message>
        <source>the match history cannot be written</source>
        <translation>riwayat pertandingan tidak dapat ditulisi</translation>
    </message>
    <message>
        <source>the disk could not be written</source>
        <translation>penyimpanan tidak dapat ditulisi</translation>
    </message>
</context>
<context>
    <name>HistoryBar</name>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
</context>
<context>
    <name>HistoryPlayers</name>
    <message>
        <source>Players</source>
        <translation>Pemain</translation>
    </message>
</context>
<context>
    <name>HistoryRow</name>
    <message>
        <source>Delete %1</source>
        <translation>Hapus %1</translation>
    </message>
</context>
<context>
    <name>HistorySummary</name>
    <message>
        <source>History</source>
        <translation>Riwayat</translation>
    </message>
    <message>
        <source>Back to the history</source>
        <translation>Kembali ke riwayat</translation>
    </message>
</context>
<context>
    <name>HistorySummaryNames</name>
    <message>
        <source>Set 1</source>
        <translation>Gim 1</translation>
    </message>
    <message>
        <source>Set 2</source>
        <translation>Gim 2</translation>
    </message>
    <message>
        <source>Set 3</source>
        <translation>Gim 3</translation>
    </message>
</context>
<context>
    <name>HistoryWork</name>
    <message>
        <source>Progress %1 %</source>
        <translation>Kemajuan %1 %</translation>
    </message>
</context>
<context>
    <name>Interval</name>
    <message>
        <source>In the deciding set the players change ends at %1 points.</source>
        <translation>Pada gim penentuan, pemain pindah tempat di poin %1.</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Left arrow</source>
        <translation>Panah kiri</translation>
    </message>
    <message>
        <source>Up arrow</source>
        <translation>Panah atas</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Page Up</translation>
    </message>
    <message>
        <source>Previous track</source>
        <translation>Lagu sebelumnya</translation>
    </message>
    <message>
        <source>Volume up</source>
        <translation>Volume naik</translation>
    </message>
    <message>
        <source>Right arrow</source>
        <translation>Panah kanan</translation>
    </message>
    <message>
        <source>Down arrow</source>
        <translation>Panah bawah</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Page Down</translation>
    </message>
    <message>
        <source>Next track</source>
        <translation>Lagu berikutnya</translation>
    </message>
    <message>
        <source>Volume down</source>
        <translation>Volume turun</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>%1: a rally to the side on the left of the court drawing</source>
        <translation>%1: reli untuk sisi kiri pada gambar lapangan</translation>
    </message>
    <message>
        <source>%1: a rally to the side on the right of the court drawing</source>
        <translation>%1: reli untuk sisi kanan pada gambar lapangan</translation>
    </message>
    <message>
        <source>%1: takes back the last rally</source>
        <translation>%1: membatalkan reli terakhir</translation>
    </message>
</context>
<context>
    <name>LinksMenu</name>
    <message>
        <source>Share Courtmark</source>
        <translation>Bagikan Courtmark</translation>
    </message>
    <message>
        <source>Match history</source>
        <translation>Riwayat pertandingan</translation>
    </message>
    <message>
        <source>Rate Courtmark</source>
        <translation>Beri nilai Courtmark</translation>
    </message>
    <message>
        <source>More apps</source>
        <translation>Aplikasi lain</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>The badminton score at the court side: one tap a rally, every set timed, the match summed up.</source>
        <translation>Skor bulu tangkis di pinggir lapangan: satu ketukan per reli, tiap gim diberi waktu, pertandingan dirangkum.</translation>
    </message>
    <message>
        <source>Download the app &apos;Courtmark&apos; on play store</source>
        <translation>Unduh aplikasi &apos;Courtmark&apos; di Play Store</translation>
    </message>
</context>
<context>
    <name>LiveScore</name>
    <message>
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message>
        <source>Set the broker&apos;s address to go live.</source>
        <translation>Isi alamat broker untuk mulai siaran langsung.</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Menghubungkan…</translation>
    </message>
    <message>
        <source>Live on the hall&apos;s screens</source>
        <translation>Langsung di layar gedung</translation>
    </message>
    <message>
        <source>The broker is out of reach: trying again. Scoring goes on.</source>
        <translation>Broker tidak terjangkau: mencoba lagi. Pencatatan skor tetap berjalan.</translation>
    </message>
    <message>
        <source>The connection could not be set up.</source>
        <translation>Koneksi tidak dapat dibuat.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Step %1 of %2</source>
        <translation>Langkah %1 dari %2</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>A match is still in play</source>
        <translation>Pertandingan masih berjalan</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>The app was closed during this match. Resume it where it stood, or start a new match; it is kept in the history.</source>
        <translation>Aplikasi tertutup saat pertandingan ini. Lanjutkan dari skor terakhir atau mulai yang baru; yang ini tetap di riwayat.</translation>
    </message>
    <message>
        <source>Start a new match</source>
        <translation>Mulai laga baru</translation>
    </message>
    <message>
        <source>Who is playing?</source>
        <translation>Siapa yang bermain?</translation>
    </message>
    <message>
        <source>TEAM 1</source>
        <translation>TIM 1</translation>
    </message>
    <message>
        <source>TEAM 2</source>
        <translation>TIM 2</translation>
    </message>
    <message>
        <source>Same players again</source>
        <translation>Pemain yang sama</translation>
    </message>
    <message>
        <source>The match</source>
        <translation>Pertandingan</translation>
    </message>
    <message>
        <source>Pick single or double, then the number of sets and the points that win a set.</source>
        <translation>Pilih tunggal atau ganda, lalu jumlah gim dan poin untuk memenangi gim.</translation>
    </message>
    <message>
        <source>Players a side</source>
        <translation>Pemain per sisi</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Tunggal</translation>
    </message>
    <message>
        <source>One player a side</source>
        <translation>Satu pemain per sisi</translation>
    </message>
    <message>
        <source>Single, One player a side</source>
        <translation>Tunggal, satu pemain per sisi</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Ganda</translation>
    </message>
    <message>
        <source>Two players a side</source>
        <translation>Dua pemain per sisi</translation>
    </message>
    <message>
        <source>Double, Two players a side</source>
        <translation>Ganda, dua pemain per sisi</translation>
    </message>
    <message>
        <source>Sets</source>
        <translation>Gim</translation>
    </message>
    <message>
        <source>set</source>
        <translation>gim</translation>
    </message>
    <message>
        <source>best of three</source>
        <translation>terbaik dari tiga</translation>
    </message>
    <message>
        <source>Points a set</source>
        <translation>Poin per gim</translation>
    </message>
    <message>
        <source>points</source>
        <translation>poin</translation>
    </message>
    <message>
        <source>points, 2027</source>
        <translation>poin, 2027</translation>
    </message>
    <message>
        <source>Partners</source>
        <translation>Pasangan</translation>
    </message>
    <message>
        <source>Type the second player of each side.</source>
        <translation>Ketik pemain kedua tiap sisi.</translation>
    </message>
    <message>
        <source>PARTNER OF %1</source>
        <translation>PASANGAN %1</translation>
    </message>
    <message>
        <source>TEAM 1 PARTNER</source>
        <translation>PASANGAN TIM 1</translation>
    </message>
    <message>
        <source>Second player</source>
        <translation>Pemain kedua</translation>
    </message>
    <message>
        <source>TEAM 2 PARTNER</source>
        <translation>PASANGAN TIM 2</translation>
    </message>
    <message>
        <source>Where does this player stand for the first rally? The partner takes the other service court.</source>
        <translation>Di mana pemain ini berdiri pada reli pertama? Pasangannya di petak servis yang lain.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Kiri</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Kanan</translation>
    </message>
    <message>
        <source>Who won the toss?</source>
        <translation>Siapa pemenang undian?</translation>
    </message>
    <message>
        <source>The winner chooses first: to serve, to receive, or an end of the court.</source>
        <translation>Pemenang memilih dulu: servis, menerima servis, atau sisi lapangan.</translation>
    </message>
    <message>
        <source>The toss winner&apos;s choice.</source>
        <translation>Pilihan pemenang undian.</translation>
    </message>
    <message>
        <source>Serve</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Serve the first rally</source>
        <translation>Servis pada reli pertama</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Terima</translation>
    </message>
    <message>
        <source>Receive the first serve</source>
        <translation>Menerima servis pertama</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Sisi</translation>
    </message>
    <message>
        <source>Choose the end to start from</source>
        <translation>Pilih sisi awal</translation>
    </message>
    <message>
        <source>The other side chooses from what is left. OK starts the match.</source>
        <translation>Sisi lain memilih dari sisanya. OK memulai pertandingan.</translation>
    </message>
    <message>
        <source>Start the match</source>
        <translation>Mulai pertandingan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Yes closes the app. No starts the set-up again from the names.</source>
        <translation>Ya menutup aplikasi. Tidak memulai lagi dari nama.</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
    <message>
        <source>More choices</source>
        <translation>Pilihan lain</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Mulai</translation>
    </message>
    <message>
        <source>Type a name for each side, or leave a box empty to play as Team 1 and Team 2. Start plays at once and asks the toss on the scoreboard; More choices sets up the format, a double match and the toss.</source>
        <translation>Ketik nama tiap sisi, atau biarkan kotak kosong untuk bermain sebagai Tim 1 dan Tim 2. Mulai langsung bermain dan menanyakan undian di papan skor; Pilihan lain mengatur format, ganda, dan undian.</translation>
    </message>
</context>
<context>
    <name>OfflineNotice</name>
    <message>
        <source>No internet connection</source>
        <translation>Tidak ada koneksi internet</translation>
    </message>
    <message>
        <source>You can still set up and score a match.</source>
        <translation>Anda tetap bisa menyiapkan dan mencatat skor.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Result</name>
    <message>
        <source>Single Match</source>
        <translation>Tunggal</translation>
    </message>
    <message>
        <source>Double Match</source>
        <translation>Ganda</translation>
    </message>
    <message>
        <source>%1 has won the set.</source>
        <translation>%1 memenangi gim.</translation>
    </message>
    <message>
        <source>%1 team has won the set.</source>
        <translation>%1 memenangi gim.</translation>
    </message>
    <message>
        <source>%1 has won the match.</source>
        <translation>%1 memenangi pertandingan.</translation>
    </message>
    <message>
        <source>%1 team has won the match.</source>
        <translation>%1 memenangi pertandingan.</translation>
    </message>
    <message>
        <source>%1 has won the match. %2 retired.</source>
        <translation>%1 memenangi pertandingan. %2 mundur.</translation>
    </message>
    <message>
        <source>%1 team has won the match. %2 retired.</source>
        <translation>%1 memenangi pertandingan. %2 mundur.</translation>
    </message>
    <message>
        <source>%1 has won the match. %2 did not appear.</source>
        <translation>%1 memenangi pertandingan. %2 tidak hadir.</translation>
    </message>
    <message>
        <source>%1 team has won the match. %2 did not appear.</source>
        <translation>%1 memenangi pertandingan. %2 tidak hadir.</translation>
    </message>
    <message>
        <source>%1 has won the match. %2 was disqualified.</source>
        <translation>%1 memenangi pertandingan. %2 didiskualifikasi.</translation>
    </message>
    <message>
        <source>%1 team has won the match. %2 was disqualified.</source>
        <translation>%1 memenangi pertandingan. %2 didiskualifikasi.</translation>
    </message>
    <message>
        <source>%1 v/s %2  %3 - %4</source>
        <translation>%1 vs %2  %3-%4</translation>
    </message>
    <message>
        <source>%1 v/s %2</source>
        <translation>%1 vs %2</translation>
    </message>
    <message>
        <source>%1 had won the toss and selected to serve.</source>
        <translation>%1 memenangi undian dan memilih servis.</translation>
    </message>
    <message>
        <source>%1 had won the toss and selected to receive.</source>
        <translation>%1 memenangi undian dan memilih menerima servis.</translation>
    </message>
    <message>
        <source>%1 had won the toss and selected the court.</source>
        <translation>%1 memenangi undian dan memilih sisi lapangan.</translation>
    </message>
    <message>
        <source>1 Set of %1 points.</source>
        <translation>1 gim, %1 poin.</translation>
    </message>
    <message>
        <source>3 Sets of %1 points.</source>
        <translation>3 gim, %1 poin.</translation>
    </message>
</context>
<context>
    <name>SavedPictureNotice</name>
    <message>
        <source>Picture saved in your pictures folder:</source>
        <translation>Gambar tersimpan di folder gambar Anda:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Close the notice</source>
        <translation>Tutup pemberitahuan</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Buka folder</translation>
    </message>
    <message>
        <source>Open the folder</source>
        <translation>Buka folder</translation>
    </message>
    <message>
        <source>Score sheet saved in your documents folder:</source>
        <translation>Lembar skor tersimpan di folder dokumen Anda:</translation>
    </message>
</context>
<context>
    <name>ScoreGraph</name>
    <message>
        <source>Interval</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Akhir</translation>
    </message>
</context>
<context>
    <name>ScoreMenu</name>
    <message>
        <source>Match</source>
        <translation>Pertandingan</translation>
    </message>
    <message>
        <source>Play to 11 points</source>
        <translation>Main hingga 11 poin</translation>
    </message>
    <message>
        <source>Every set from this one on is played to 11. You choose who serves first.</source>
        <translation>Setiap gim mulai sekarang hingga 11. Anda pilih siapa servis dulu.</translation>
    </message>
    <message>
        <source>Only before the first rally of a set.</source>
        <translation>Hanya sebelum reli pertama sebuah gim.</translation>
    </message>
    <message>
        <source>Umpire&apos;s record</source>
        <translation>Catatan wasit</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Leave the match</source>
        <translation>Tinggalkan laga</translation>
    </message>
</context>
<context>
    <name>ScoreSheetButton</name>
    <message>
        <source>Score sheet</source>
        <translation>Lembar skor</translation>
    </message>
    <message>
        <source>Score sheet of the match</source>
        <translation>Lembar skor pertandingan</translation>
    </message>
</context>
<context>
    <name>ScoreSheetDialog</name>
    <message>
        <source>Score sheet</source>
        <translation>Lembar skor</translation>
    </message>
    <message>
        <source>Event, court and officials are optional: what is left empty stays a line to write on.</source>
        <translation>Turnamen, lapangan, dan ofisial boleh dikosongkan: yang kosong tetap menjadi garis untuk ditulisi.</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Turnamen</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Lapangan</translation>
    </message>
    <message>
        <source>Umpire</source>
        <translation>Wasit</translation>
    </message>
    <message>
        <source>Service judge</source>
        <translation>Hakim servis</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Close the score sheet</source>
        <translation>Tutup lembar skor</translation>
    </message>
    <message>
        <source>Make sheet</source>
        <translation>Buat lembar</translation>
    </message>
    <message>
        <source>Make the score sheet</source>
        <translation>Buat lembar skor</translation>
    </message>
</context>
<context>
    <name>Scoreboard</name>
    <message>
        <source>SINGLE MATCH</source>
        <translation>TUNGGAL</translation>
    </message>
    <message>
        <source>DOUBLE MATCH</source>
        <translation>GANDA</translation>
    </message>
    <message>
        <source>1st Set.</source>
        <translation>Gim 1</translation>
    </message>
    <message>
        <source>2nd Set.</source>
        <translation>Gim 2</translation>
    </message>
    <message>
        <source>3rd Set.</source>
        <translation>Gim 3</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>Ke-1</translation>
    </message>
    <message>
        <source>2nd</source>
        <translation>Ke-2</translation>
    </message>
    <message>
        <source>3rd</source>
        <translation>Ke-3</translation>
    </message>
    <message>
        <source>Change ends</source>
        <translation>Pindah tempat</translation>
    </message>
    <message>
        <source>game point %1</source>
        <translation>gim poin %1</translation>
    </message>
    <message>
        <source>match point %1</source>
        <translation>match poin %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Kept on screen until it can be written: %1.</source>
        <translation>Tetap di layar sampai dapat disimpan: %1.</translation>
    </message>
    <message>
        <source>This match is not kept: the history cannot be written.</source>
        <translation>Pertandingan ini tidak disimpan: riwayat tidak dapat ditulisi.</translation>
    </message>
    <message>
        <source>not saved</source>
        <translation>tidak tersimpan</translation>
    </message>
    <message>
        <source>Two quick rallies to %1</source>
        <translation>Dua reli cepat untuk %1</translation>
    </message>
    <message>
        <source>%1 serves first</source>
        <translation>%1 melakukan servis pertama</translation>
    </message>
</context>
<context>
    <name>ServiceCourt</name>
    <message>
        <source>Serve: %1, left court</source>
        <translation>Servis: %1, petak kiri</translation>
    </message>
    <message>
        <source>Serve: %1, right court</source>
        <translation>Servis: %1, petak kanan</translation>
    </message>
</context>
<context>
    <name>SetTrail</name>
    <message>
        <source>No rallies yet</source>
        <translation>Belum ada reli</translation>
    </message>
</context>
<context>
    <name>SettingsFace</name>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Background music</source>
        <translation>Musik latar</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Suara</translation>
    </message>
    <message>
        <source>Button clicks and the opening chime.</source>
        <translation>Klik tombol dan nada pembuka.</translation>
    </message>
    <message>
        <source>Score calls</source>
        <translation>Panggilan skor</translation>
    </message>
    <message>
        <source>Speaks the score after every rally, as an umpire calls it.</source>
        <translation>Menyebut skor setiap reli, seperti wasit.</translation>
    </message>
    <message>
        <source>Keep the screen on during a match</source>
        <translation>Layar tetap menyala saat bertanding</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Terang</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
    <message>
        <source>Live score</source>
        <translation>Skor langsung</translation>
    </message>
    <message>
        <source>Shows this court&apos;s score on the hall&apos;s screens, through the hall&apos;s broker.</source>
        <translation>Menampilkan skor lapangan ini di layar gedung, lewat broker gedung.</translation>
    </message>
    <message>
        <source>Broker address (mqtt://host:port)</source>
        <translation>Alamat broker (mqtt://host:port)</translation>
    </message>
    <message>
        <source>Hall</source>
        <translation>Gedung</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Lapangan</translation>
    </message>
    <message>
        <source>User (if the broker asks)</source>
        <translation>Pengguna (jika broker meminta)</translation>
    </message>
    <message>
        <source>Password (kept; type to change)</source>
        <translation>Kata sandi (tersimpan; ketik untuk mengganti)</translation>
    </message>
    <message>
        <source>Password (if the broker asks)</source>
        <translation>Kata sandi (jika broker meminta)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Bahasa sistem</translation>
    </message>
    <message>
        <source>Score calls in this language</source>
        <translation>Panggilan skor dalam bahasa ini</translation>
    </message>
    <message>
        <source>Off: the calls keep the English of the Laws of Badminton.</source>
        <translation>Mati: panggilan tetap berbahasa Inggris sesuai Peraturan Bulu Tangkis.</translation>
    </message>
    <message>
        <source>Volume keys score rallies</source>
        <translation>Tombol volume mencatat reli</translation>
    </message>
    <message>
        <source>On the scoreboard, as listed below. Off: they set the volume.</source>
        <translation>Di papan skor, seperti daftar di bawah. Mati: tombol mengatur volume.</translation>
    </message>
    <message>
        <source>Keys on the scoreboard</source>
        <translation>Tombol di papan skor</translation>
    </message>
</context>
<context>
    <name>Setup</name>
    <message>
        <source>TEAM 1</source>
        <translation>TIM 1</translation>
    </message>
    <message>
        <source>TEAM 2</source>
        <translation>TIM 2</translation>
    </message>
    <message>
        <source>POSITION OF %1 Player.</source>
        <translation>POSISI %1</translation>
    </message>
    <message>
        <source>%1 SELECT THE CHOICE</source>
        <translation>%1 MEMILIH</translation>
    </message>
    <message>
        <source>Serve</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Terima</translation>
    </message>
    <message>
        <source>Court</source>
        <translation>Sisi</translation>
    </message>
    <message>
        <source>Leave Courtmark?</source>
        <translation>Keluar dari Courtmark?</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Set %1: %2 - %3</source>
        <translation>Gim %1: %2-%3</translation>
    </message>
    <message>
        <source>Sets won: %1 - %2</source>
        <translation>Gim dimenangi: %1-%2</translation>
    </message>
    <message>
        <source>Start: %1</source>
        <translation>Mulai: %1</translation>
    </message>
</context>
<context>
    <name>Share</name>
    <message>
        <source>
Download the app &apos;Courtmark&apos; on play store at 
%1</source>
        <translation>
Unduh aplikasi &apos;Courtmark&apos; di Play Store: 
%1</translation>
    </message>
    <message>
        <source>Share your high score</source>
        <translation>Bagikan skor Anda</translation>
    </message>
    <message>
        <source>Could not save the picture</source>
        <translation>Gambar tidak dapat disimpan</translation>
    </message>
</context>
<context>
    <name>SharePicture</name>
    <message>
        <source>MATCH OVER</source>
        <translation>PERTANDINGAN SELESAI</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>The score sheet could not be made.</source>
        <translation>Lembar skor tidak dapat dibuat.</translation>
    </message>
    <message>
        <source>The score sheet could not be saved.</source>
        <translation>Lembar skor tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>The score sheet is in the share sheet.</source>
        <translation>Lembar skor siap dibagikan.</translation>
    </message>
    <message>
        <source>Score sheet saved to %1</source>
        <translation>Lembar skor disimpan di %1</translation>
    </message>
    <message>
        <source>Courtmark score sheet</source>
        <translation>Lembar skor Courtmark</translation>
    </message>
</context>
<context>
    <name>SplashScene</name>
    <message>
        <source>COURT-SIDE SCORING</source>
        <translation>SKOR DI PINGGIR LAPANGAN</translation>
    </message>
    <message>
        <source>One tap a rally. Singles and doubles.</source>
        <translation>Satu ketukan per reli. Tunggal dan ganda.</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Points won on serve</source>
        <translation>Poin dari servis sendiri</translation>
    </message>
    <message>
        <source>Points won on receive</source>
        <translation>Poin saat menerima servis</translation>
    </message>
    <message>
        <source>Longest run</source>
        <translation>Rentetan poin terpanjang</translation>
    </message>
    <message>
        <source>Largest lead</source>
        <translation>Keunggulan terbesar</translation>
    </message>
    <message>
        <source>Game points saved</source>
        <translation>Gim poin yang dipatahkan</translation>
    </message>
    <message>
        <source>Rallies</source>
        <translation>Reli</translation>
    </message>
    <message>
        <source>Shortest rally</source>
        <translation>Reli terpendek</translation>
    </message>
    <message>
        <source>Longest rally</source>
        <translation>Reli terpanjang</translation>
    </message>
    <message>
        <source>Mean time between rallies</source>
        <translation>Rata-rata waktu antarreli</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 dtk</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 mnt %2 dtk</translation>
    </message>
    <message>
        <source>1 match, %2 won</source>
        <translation>1 pertandingan, %2 menang</translation>
    </message>
    <message>
        <source>%1 matches, %2 won</source>
        <translation>%1 pertandingan, %2 menang</translation>
    </message>
    <message>
        <source>v/s %1</source>
        <translation>vs %1</translation>
    </message>
</context>
<context>
    <name>SummaryActions</name>
    <message>
        <source>Rematch</source>
        <translation>Tanding ulang</translation>
    </message>
</context>
<context>
    <name>SummaryButtons</name>
    <message>
        <source>Share</source>
        <translation>Bagikan</translation>
    </message>
</context>
<context>
    <name>SummaryContent</name>
    <message>
        <source>Rally by rally</source>
        <translation>Reli demi reli</translation>
    </message>
</context>
<context>
    <name>SummaryGraphs</name>
    <message>
        <source>Score graph</source>
        <translation>Grafik skor</translation>
    </message>
</context>
<context>
    <name>SummaryPanel</name>
    <message>
        <source>Main menu</source>
        <translation>Menu utama</translation>
    </message>
</context>
<context>
    <name>SummaryStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
</context>
<context>
    <name>TeamSide</name>
    <message>
        <source>Plus one for %1</source>
        <translation>Satu poin untuk %1</translation>
    </message>
    <message>
        <source>SERVE</source>
        <translation>SERVIS</translation>
    </message>
    <message>
        <source>SETS</source>
        <translation>GIM</translation>
    </message>
    <message>
        <source>Take back %1&apos;s last point</source>
        <translation>Batalkan poin terakhir %1</translation>
    </message>
    <message>
        <source>Cards: %1</source>
        <translation>Kartu: %1</translation>
    </message>
</context>
<context>
    <name>TossChoice</name>
    <message>
        <source>Serve</source>
        <translation>Servis</translation>
    </message>
    <message>
        <source>%1 won the toss and serves</source>
        <translation>%1 memenangi undian dan servis</translation>
    </message>
    <message>
        <source>Receive</source>
        <translation>Terima</translation>
    </message>
    <message>
        <source>%1 won the toss and receives</source>
        <translation>%1 memenangi undian dan menerima servis</translation>
    </message>
    <message>
        <source>Left end</source>
        <translation>Sisi kiri</translation>
    </message>
    <message>
        <source>%1 won the toss and took the end left of the umpire</source>
        <translation>%1 memenangi undian dan memilih sisi di kiri wasit</translation>
    </message>
    <message>
        <source>Right end</source>
        <translation>Sisi kanan</translation>
    </message>
    <message>
        <source>%1 won the toss and took the end right of the umpire</source>
        <translation>%1 memenangi undian dan memilih sisi di kanan wasit</translation>
    </message>
</context>
<context>
    <name>Umpire</name>
    <message>
        <source>%1 is disqualified, and the other side wins?</source>
        <translation>%1 didiskualifikasi dan lawan menang?</translation>
    </message>
    <message>
        <source>%1 retires, and the other side wins?</source>
        <translation>%1 mundur dan lawan menang?</translation>
    </message>
    <message>
        <source>%1 did not appear, and the other side wins?</source>
        <translation>%1 tidak hadir dan lawan menang?</translation>
    </message>
    <message>
        <source>Injury: %1</source>
        <translation>Cedera: %1</translation>
    </message>
    <message>
        <source>Play suspended</source>
        <translation>Permainan dihentikan</translation>
    </message>
</context>
<context>
    <name>UmpirePanels</name>
    <message>
        <source>Warning</source>
        <translation>Peringatan</translation>
    </message>
    <message>
        <source>Warning for %1</source>
        <translation>Peringatan untuk %1</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Kesalahan</translation>
    </message>
    <message>
        <source>Fault against %1</source>
        <translation>Kesalahan %1</translation>
    </message>
    <message>
        <source>Injury</source>
        <translation>Cedera</translation>
    </message>
    <message>
        <source>Injury of %1</source>
        <translation>Cedera %1</translation>
    </message>
    <message>
        <source>Retires</source>
        <translation>Mundur</translation>
    </message>
    <message>
        <source>%1 retires</source>
        <translation>%1 mundur</translation>
    </message>
    <message>
        <source>No show</source>
        <translation>Tidak hadir</translation>
    </message>
    <message>
        <source>%1 did not appear</source>
        <translation>%1 tidak hadir</translation>
    </message>
    <message>
        <source>Disqualify</source>
        <translation>Keluarkan</translation>
    </message>
    <message>
        <source>Disqualify %1</source>
        <translation>Diskualifikasi %1</translation>
    </message>
    <message>
        <source>Serves now</source>
        <translation>Servis kini</translation>
    </message>
    <message>
        <source>%1 serves now: the service corrected</source>
        <translation>%1 servis kini: servis dikoreksi</translation>
    </message>
    <message>
        <source>Umpire&apos;s record</source>
        <translation>Catatan wasit</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Laga</translation>
    </message>
    <message>
        <source>Records of %1</source>
        <translation>Catatan %1</translation>
    </message>
    <message>
        <source>Records of the match</source>
        <translation>Catatan pertandingan</translation>
    </message>
    <message>
        <source>First player</source>
        <translation>Pertama</translation>
    </message>
    <message>
        <source>For the first-named player</source>
        <translation>Untuk pemain yang disebut pertama</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Pasangan</translation>
    </message>
    <message>
        <source>For the partner</source>
        <translation>Untuk pasangannya</translation>
    </message>
    <message>
        <source>Suspend play</source>
        <translation>Tunda permainan</translation>
    </message>
    <message>
        <source>New shuttle</source>
        <translation>Kok baru</translation>
    </message>
    <message>
        <source>Service fault</source>
        <translation>Servis salah</translation>
    </message>
    <message>
        <source>Service fault called by the service judge</source>
        <translation>Servis salah dinyatakan hakim servis</translation>
    </message>
    <message>
        <source>Overruled</source>
        <translation>Dianulir</translation>
    </message>
    <message>
        <source>Referee called</source>
        <translation>Referee dipanggil</translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Koreksi</translation>
    </message>
    <message>
        <source>Note for the next mark (optional)</source>
        <translation>Catatan untuk tanda berikutnya (opsional)</translation>
    </message>
    <message>
        <source>Note for the next mark</source>
        <translation>Catatan untuk tanda berikutnya</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>End the match?</source>
        <translation>Akhiri pertandingan?</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>End it</source>
        <translation>Akhiri</translation>
    </message>
    <message>
        <source>Play stands</source>
        <translation>Permainan berhenti</translation>
    </message>
    <message>
        <source>Resume play</source>
        <translation>Lanjutkan permainan</translation>
    </message>
</context>
<context>
    <name>WizardStep</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
