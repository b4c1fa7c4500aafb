// The other side of our save-file interop tests and benchmark: the runtime's own
// binary formatter on the same classes the game's file holds. Built with mcs as
// an assembly named like the file's library record, run with mono.
//
//   read FILE                 entries of a save file: "count capacity version", then key and value per line as "." + base64 ("-" for null)
//   write FILE LIST           writes a save file from LIST (lines: key and value in the same form)
//   append FILE N             loads FILE, appends N new keys, writes it back
//   grid-encode R C V...      prints the base64 text of an int[R,C] filled row by row
//   grid-decode TEXT          prints "R C V..." of the int[,] in a base64 text
//   floats HEX...             float.ToString() of each float given by its bits
//   floats-in CULTURE HEX...  the same with CULTURE (de-DE, fr-FR, ...) as the current culture
//   doubles HEX...            double.ToString("R") of each double given by its bits
//   date-binary BINARY        local ticks of DateTime.FromBinary
//   now-binary                DateTime.Now.ToBinary() and DateTime.UtcNow.Ticks
//   bench FILE N              N saves and N loads of FILE's graph in memory; mean nanoseconds of each
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class SaveData {
    public string Key { get; set; }
    public string Value { get; set; }
    public SaveData() {}
    public SaveData(string key, string value) { Key = key; Value = value; }
}

[Serializable]
public class DataState {
    public List<SaveData> items = new List<SaveData>();
}

public static class SaveInterop {
    static string B64(string s) { return s == null ? "-" : "." + Convert.ToBase64String(Encoding.UTF8.GetBytes(s)); }
    static string Text(string b) { return Encoding.UTF8.GetString(Convert.FromBase64String(b.Substring(1))); }

    static DataState Load(string path) {
        using (var f = File.OpenRead(path)) return (DataState)new BinaryFormatter().Deserialize(f);
    }

    static void Save(DataState s, string path) {
        using (var f = File.Create(path)) new BinaryFormatter().Serialize(f, s);
    }

    static int ListVersion(List<SaveData> list) {
        var field = typeof(List<SaveData>).GetField("_version", System.Reflection.BindingFlags.NonPublic | System.Reflection.BindingFlags.Instance);
        return (int)field.GetValue(list);
    }

    public static int Main(string[] args) {
        var o = Console.Out;
        switch (args[0]) {
        case "read": {
            var s = Load(args[1]);
            o.WriteLine(s.items.Count + " " + s.items.Capacity + " " + ListVersion(s.items));
            foreach (var e in s.items) o.WriteLine(B64(e.Key) + " " + B64(e.Value));
            return 0;
        }
        case "write": {
            var s = new DataState();
            foreach (var line in File.ReadAllLines(args[2])) {
                var p = line.Split(' ');
                s.items.Add(new SaveData(Text(p[0]), Text(p[1])));
            }
            Save(s, args[1]);
            return 0;
        }
        case "append": {
            var s = Load(args[1]);
            int n = int.Parse(args[2], CultureInfo.InvariantCulture);
            for (int i = 0; i < n; ++i) s.items.Add(new SaveData("N" + i, "v" + i));
            Save(s, args[1]);
            return 0;
        }
        case "grid-encode": {
            int r = int.Parse(args[1]), c = int.Parse(args[2]);
            var g = new int[r, c];
            for (int i = 0; i < r * c; ++i) g[i / c, i % c] = int.Parse(args[3 + i], CultureInfo.InvariantCulture);
            var ms = new MemoryStream();
            new BinaryFormatter().Serialize(ms, g);
            o.WriteLine(Convert.ToBase64String(ms.ToArray()));
            return 0;
        }
        case "grid-decode": {
            var g = (int[,])new BinaryFormatter().Deserialize(new MemoryStream(Convert.FromBase64String(args[1])));
            var sb = new StringBuilder(g.GetLength(0) + " " + g.GetLength(1));
            foreach (int v in g) sb.Append(" " + v.ToString(CultureInfo.InvariantCulture));
            o.WriteLine(sb.ToString());
            return 0;
        }
        case "floats":
            for (int i = 1; i < args.Length; ++i)
                o.WriteLine(BitConverter.ToSingle(BitConverter.GetBytes(uint.Parse(args[i], NumberStyles.HexNumber)), 0).ToString());
            return 0;
        case "floats-in":
            System.Threading.Thread.CurrentThread.CurrentCulture = new CultureInfo(args[1]);
            for (int i = 2; i < args.Length; ++i)
                o.WriteLine(BitConverter.ToSingle(BitConverter.GetBytes(uint.Parse(args[i], NumberStyles.HexNumber)), 0).ToString());
            return 0;
        case "doubles":
            for (int i = 1; i < args.Length; ++i)
                o.WriteLine(BitConverter.Int64BitsToDouble(long.Parse(args[i], NumberStyles.HexNumber)).ToString("R"));
            return 0;
        case "date-binary":
            o.WriteLine(DateTime.FromBinary(long.Parse(args[1], CultureInfo.InvariantCulture)).Ticks);
            return 0;
        case "now-binary":
            o.WriteLine(DateTime.Now.ToBinary() + " " + DateTime.UtcNow.Ticks);
            return 0;
        case "bench": {
            var s = Load(args[1]);
            int n = int.Parse(args[2], CultureInfo.InvariantCulture);
            var f = new BinaryFormatter();
            var buffer = new MemoryStream();
            for (int i = 0; i < 50; ++i) { buffer.SetLength(0); f.Serialize(buffer, s); buffer.Position = 0; f.Deserialize(buffer); }
            var w = Stopwatch.StartNew();
            for (int i = 0; i < n; ++i) { buffer.SetLength(0); f.Serialize(buffer, s); }
            double save = w.Elapsed.TotalMilliseconds * 1e6 / n;
            w.Restart();
            for (int i = 0; i < n; ++i) { buffer.Position = 0; f.Deserialize(buffer); }
            double load = w.Elapsed.TotalMilliseconds * 1e6 / n;
            o.WriteLine(save.ToString("F0", CultureInfo.InvariantCulture) + " " + load.ToString("F0", CultureInfo.InvariantCulture));
            return 0;
        }
        }
        Console.Error.WriteLine("unknown command " + args[0]);
        return 2;
    }
}
